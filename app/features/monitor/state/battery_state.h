#pragma once

#include <QString>
#include <optional>

#include "features/monitor/models/battery_reading.h"

namespace zt::app::monitor {

// The battery tab's state: loading until the first reading, then the reading with or
// without a battery, or a failure (no battery, with the error's text).
struct BatteryState {
  BatteryReading reading;
  bool hasBattery = false;
  bool isLoading = true;
  std::optional<QString> error;
};

}  // namespace zt::app::monitor
