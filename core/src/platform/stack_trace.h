#pragma once

#include <string>

namespace zt::platform {

// The calling thread's stack, one frame a line (empty when it cannot be read).
std::string capture_stack_trace();

}  // namespace zt::platform
