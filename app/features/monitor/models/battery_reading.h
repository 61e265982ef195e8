#pragma once

#include <QString>
#include <optional>

#include "bridge/records.h"

namespace zt::app::monitor {

// The battery as the last reading found it; the first ten fields are the core's reading.
struct BatteryReading {
  double percent = 0;
  bool isCharging = false;
  std::optional<bool> externalConnected;
  double health = 0;  // full-charge capacity as a percentage of the design capacity
  qint64 cycleCount = 0;
  QString condition;  // "Normal", "Service Recommended", "Unknown"; empty before a reading
  std::optional<qint64> timeRemaining;  // minutes
  std::optional<double> temperature;    // degrees Celsius
  qint64 fullChargeCapacity = 0;        // mAh
  qint64 designCapacity = 0;            // mAh
  bool operator==(const BatteryReading&) const = default;
};

BatteryReading batteryReadingFrom(const BatteryInfoData& data);

// Whether the core reported a condition: a text that is neither empty nor "Unknown".
bool conditionReported(const QString& condition);

// A full battery for the power label holds 99 % or more.
bool isFull(double percent);

// The charge glyph: charging, or full, medium, low and warning by the level.
int chargeGlyph(const BatteryReading& reading);

}  // namespace zt::app::monitor
