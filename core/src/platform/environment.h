#pragma once

#include <optional>
#include <string>

namespace zt::platform {

// The value of an environment variable, or nothing when it is not set. Reading only:
// the core never changes its environment while it runs.
std::optional<std::string> environmentValue(const char* name);

}  // namespace zt::platform
