#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt::platform {

// The value of an environment variable, or nothing when it is not set. Reading only:
// the core never changes its environment while it runs.
std::optional<std::string> environment_value(const char* name);

// The process environment and the user database, as the core's helpers see them.
class Environment {
 public:
  virtual ~Environment() = default;
  // The value of a variable, or nothing when it is not set.
  virtual std::optional<std::string> variable(std::string_view name) const = 0;
  // The home folder recorded in the user database for the real user id, or nothing.
  virtual std::optional<std::string> user_database_home() const = 0;
  // The home folder of every account in the local user database file, in its order.
  virtual std::vector<std::string> user_database_homes() const = 0;
};

// The environment in effect: the real process one unless a test installed another.
const Environment& environment();

// Installs another environment for the lifetime of the guard (tests only; not thread-safe
// against concurrent installs).
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(const Environment& replacement);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const Environment* previous_;
};

}  // namespace zt::platform
