#pragma once

#include <QString>
#include <optional>

#include "bridge/records.h"
#include "shared/utils/readings.h"

namespace zt::app::monitor {

// One physical disk as the core judged it.
struct DiskHealthEntry {
  QString name;
  QString model;
  QString kind;  // "NVMe", "SSD", "HDD" or "Unknown"
  qint64 capacity = 0;
  QString health;  // "Healthy", "Warning", "Failing" or "Unknown"
  std::optional<double> temperature;
  std::optional<qint64> powerOnHours;
  std::optional<double> wear;  // percent used
  // Why the health is unknown: "smartctlMissing", "smartctlNoAccess", "smartctlNoVerdict";
  // empty when it is known or the core gave no reason.
  QString healthReason;
  bool operator==(const DiskHealthEntry&) const = default;
};

DiskHealthEntry diskHealthEntryFrom(const DiskHealthData& data);

// The capacity in units of 1,024: "466 GB" below 1,000 GiB, else "1.8 TB".
QString diskCapacityText(qint64 bytes);

// How a verdict reads, trimmed and ignoring case.
enum class DiskVerdict { healthy, warning, failing, critical, unknown, other };
DiskVerdict diskVerdict(const QString& health);

// Statuses of the temperature chip (warm above 50 °C) and the wear chip (warning above
// 50 %, critical above 70 %).
BatteryReadingStatus diskTemperatureStatus(double celsius);
BatteryReadingStatus diskWearStatus(double percent);

// The drive glyph of a kind: NVMe, SSD and HDD each their own, the generic drive otherwise.
int diskKindGlyph(const QString& kind);

}  // namespace zt::app::monitor
