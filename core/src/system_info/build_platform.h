#pragma once

namespace zt::system_info {

// The system this core was built for decides which readers run: the macOS tool logic is
// always compiled (and tested with recorded output) but runs only in a macOS build.
#if defined(__APPLE__)
inline constexpr bool kBuiltForMac = true;
#else
inline constexpr bool kBuiltForMac = false;
#endif

}  // namespace zt::system_info
