#pragma once

namespace zt::bridge {
// The core's own version, reported by get_core_version and get_platform_info.
const char* core_version();
}  // namespace zt::bridge
