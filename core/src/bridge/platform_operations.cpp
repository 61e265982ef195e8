// The operations that describe the core itself: its version and the platform it was
// built for (so that no branch meant for another system runs here).

#include "bridge/version.h"
#include "zt_bridge/operation_handlers.h"

namespace zt::operations {
namespace {

#if defined(__x86_64__)
constexpr const char* kArchitecture = "x86_64";
#elif defined(__aarch64__)
constexpr const char* kArchitecture = "aarch64";
#elif defined(__i386__)
constexpr const char* kArchitecture = "x86";
#else
#error "unknown processor architecture"
#endif

#if defined(__linux__)
constexpr const char* kOsKey = "linux";
constexpr const char* kPlatformName = "Linux";
#elif defined(__APPLE__)
constexpr const char* kOsKey = "macos";
constexpr const char* kPlatformName = "macOS";
#else
#error "unknown operating system"
#endif

}  // namespace

std::string get_core_version() { return bridge::core_version(); }

std::string get_device_platform() { return kPlatformName; }

PlatformInfo get_platform_info() { return {kOsKey, kArchitecture, bridge::core_version()}; }

}  // namespace zt::operations
