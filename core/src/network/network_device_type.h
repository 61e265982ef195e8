#pragma once

#include <cstdint>

namespace zt::network {

// The kinds of device that the network scan tells apart.
inline constexpr std::uint8_t kDeviceUnknown = 0;
inline constexpr std::uint8_t kDeviceRouter = 1;
inline constexpr std::uint8_t kDeviceComputer = 2;
inline constexpr std::uint8_t kDevicePhone = 3;
inline constexpr std::uint8_t kDevicePrinter = 4;
inline constexpr std::uint8_t kDeviceIot = 5;

}  // namespace zt::network
