#pragma once

#include <optional>
#include <string_view>

#include "zt_bridge/core_records.h"

namespace zt::monitor {

// The successive values of `"key" = ...` in a registry listing.
std::optional<std::uint32_t> ioreg_u32(std::string_view text, std::string_view key);
std::optional<bool> ioreg_bool(std::string_view text, std::string_view key);

// The battery from the smart-battery registry listing; nothing when none is installed or the
// charge cannot be read.
std::optional<bridge::BatteryInfoData> battery_from_ioreg(std::string_view text);

// Health as the full charge against the design capacity (both in one unit), at most 100, and
// the condition text that goes with it; "Unknown" with health 0 when either is 0.
void set_battery_health(bridge::BatteryInfoData& info, double fullCharge, double design);

}  // namespace zt::monitor
