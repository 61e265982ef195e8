#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/environment.h"

namespace zt::testing {

// An environment of the test's own; install it with platform::ScopedEnvironment.
class FakeEnvironment final : public platform::Environment {
 public:
  std::map<std::string, std::string, std::less<>> variables;
  std::optional<std::string> databaseHome;
  std::vector<std::string> databaseHomes;  // every account's home folder

  std::optional<std::string> variable(std::string_view name) const override {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  }
  std::optional<std::string> user_database_home() const override { return databaseHome; }
  std::vector<std::string> user_database_homes() const override { return databaseHomes; }
};

// Makes `home` the home folder for the lifetime of the guard, leaving the real one alone.
class ScopedHome {
 public:
  explicit ScopedHome(std::string home) : guard_(env_) { env_.variables["HOME"] = std::move(home); }

 private:
  FakeEnvironment env_;
  platform::ScopedEnvironment guard_;
};

}  // namespace zt::testing
