#include "features/monitor/models/disk_health_entry.h"

#include <QLocale>

#include "shared/utils/formatters.h"
#include "shared/utils/saturating.h"
#include "theme/zm_glyph.h"

namespace zt::app::monitor {

DiskHealthEntry diskHealthEntryFrom(const DiskHealthData& data) {
  DiskHealthEntry entry;
  entry.name = data.name();
  entry.model = data.model();
  entry.kind = data.kind();
  entry.capacity = saturatedSigned(data.capacity());
  entry.health = data.health();
  if (data.temperature()) entry.temperature = *data.temperature();
  if (data.powerOnHours()) entry.powerOnHours = saturatedSigned(*data.powerOnHours());
  if (data.wearPercent()) entry.wear = *data.wearPercent();
  entry.healthReason = data.healthReason();
  return entry;
}

QString diskCapacityText(qint64 bytes) {
  const double gibibytes = static_cast<double>(bytes) / 1073741824.0;
  if (gibibytes >= 1000) return formatDecimal(gibibytes / 1024.0, 1) + QStringLiteral(" TB");
  return formatDecimal(gibibytes, 0) + QStringLiteral(" GB");
}

DiskVerdict diskVerdict(const QString& health) {
  const QString verdict = health.trimmed().toLower();
  if (verdict == QLatin1String("healthy")) return DiskVerdict::healthy;
  if (verdict == QLatin1String("warning")) return DiskVerdict::warning;
  if (verdict == QLatin1String("failing")) return DiskVerdict::failing;
  if (verdict == QLatin1String("critical")) return DiskVerdict::critical;
  if (verdict == QLatin1String("unknown")) return DiskVerdict::unknown;
  return DiskVerdict::other;
}

BatteryReadingStatus diskTemperatureStatus(double celsius) {
  return celsius > 50 ? BatteryReadingStatus::Warning : BatteryReadingStatus::Normal;
}

BatteryReadingStatus diskWearStatus(double percent) {
  if (percent > 70) return BatteryReadingStatus::Critical;
  return percent > 50 ? BatteryReadingStatus::Warning : BatteryReadingStatus::Normal;
}

int diskKindGlyph(const QString& kind) {
  if (kind == QLatin1String("NVMe")) return kit::ZmGlyph::CircuitBoard;
  if (kind == QLatin1String("SSD")) return kit::ZmGlyph::MemoryStick;
  if (kind == QLatin1String("HDD")) return kit::ZmGlyph::Disc;
  return kit::ZmGlyph::HardDrive;
}

}  // namespace zt::app::monitor
