#pragma once

#include <filesystem>
#include <optional>

#include "zt_bridge/core_records.h"

namespace zt::platform {

// The system battery from the power-supply class folder (/sys/class/power_supply), nothing
// when the machine has none. External power is read from the mains and USB supplies.
std::optional<bridge::BatteryInfoData> read_power_supply_battery(
    const std::filesystem::path& classDir);

}  // namespace zt::platform
