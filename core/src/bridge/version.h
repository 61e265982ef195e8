#pragma once

namespace zt::core {
// The core's own version, reported by get_core_version and get_platform_info.
const char* coreVersion();
}  // namespace zt::core
