#include "features/monitor/models/battery_reading.h"

#include "theme/zm_glyph.h"

namespace zt::app::monitor {

BatteryReading batteryReadingFrom(const BatteryInfoData& data) {
  BatteryReading reading;
  reading.percent = data.percent();
  reading.isCharging = data.charging();
  reading.externalConnected = data.externalPower();
  reading.health = data.health();
  reading.cycleCount = data.cycleCount();
  reading.condition = data.condition();
  if (data.minutesRemaining()) reading.timeRemaining = *data.minutesRemaining();
  if (data.temperature()) reading.temperature = *data.temperature();
  reading.fullChargeCapacity = data.fullChargeCapacity();
  reading.designCapacity = data.designCapacity();
  return reading;
}

bool conditionReported(const QString& condition) {
  return !condition.isEmpty() && condition != QLatin1String("Unknown");
}

bool isFull(double percent) { return percent >= 99; }

int chargeGlyph(const BatteryReading& reading) {
  if (reading.isCharging) return kit::ZmGlyph::BatteryCharging;
  if (reading.percent >= 60) return kit::ZmGlyph::BatteryFull;
  if (reading.percent >= 40) return kit::ZmGlyph::BatteryMedium;
  if (reading.percent >= 20) return kit::ZmGlyph::BatteryLow;
  return kit::ZmGlyph::BatteryWarning;
}

}  // namespace zt::app::monitor
