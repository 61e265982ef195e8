#pragma once

#include <string_view>

namespace zt::bridge {

// Prints an internal-error report to standard error and aborts the process. For broken
// contracts between the two sides of the bridge only.
[[noreturn]] void fatal_internal_error(std::string_view what);

}  // namespace zt::bridge
