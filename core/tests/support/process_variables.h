#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zt::testing {

// Sets or clears variables of the real process environment for one test and puts them back
// afterwards (for code that reads the environment itself, such as the loaded core library).
class ScopedProcessVariables {
 public:
  ScopedProcessVariables() = default;
  ScopedProcessVariables(const ScopedProcessVariables&) = delete;
  ScopedProcessVariables& operator=(const ScopedProcessVariables&) = delete;

  void set(const char* name, const char* value) {
    remember(name);
    if (value == nullptr) {
      ::unsetenv(name);
    } else {
      ::setenv(name, value, 1);
    }
  }
  void set(const char* name, const std::string& value) { set(name, value.c_str()); }

  ~ScopedProcessVariables() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        ::unsetenv(it->first.c_str());
      }
    }
  }

 private:
  void remember(const char* name) {
    const char* value = std::getenv(name);
    saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace zt::testing
