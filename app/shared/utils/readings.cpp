#include "shared/utils/readings.h"

#include <algorithm>
#include <cmath>

#include "core/theme/tarvo_theme.h"

namespace zt::app {

DriveHealthVerdict driveHealthVerdict(const QString& text) {
  const QString t = text.trimmed().toLower();
  if (t == QLatin1String("healthy")) return DriveHealthVerdict::Healthy;
  if (t == QLatin1String("warning")) return DriveHealthVerdict::AtRisk;
  if (t == QLatin1String("failing") || t == QLatin1String("critical"))
    return DriveHealthVerdict::Failing;
  return DriveHealthVerdict::Unknown;
}

std::optional<QColor> driveHealthColor(const TarvoThemeObject& theme, const QString& text) {
  switch (driveHealthVerdict(text)) {
    case DriveHealthVerdict::AtRisk:
      return theme.statusWarningColor();
    case DriveHealthVerdict::Failing:
      return theme.statusCritical();
    default:
      return std::nullopt;
  }
}

BadgeTone driveHealthTone(const QString& text) {
  switch (driveHealthVerdict(text)) {
    case DriveHealthVerdict::AtRisk:
      return BadgeTone::Warning;
    case DriveHealthVerdict::Failing:
      return BadgeTone::Error;
    default:
      return BadgeTone::Neutral;
  }
}

BatteryReadingStatus batteryHealthStatus(double percent) {
  if (std::isnan(percent) || percent < 60) return BatteryReadingStatus::Critical;
  return percent > 80 ? BatteryReadingStatus::Normal : BatteryReadingStatus::Warning;
}

BatteryReadingStatus batteryTemperatureStatus(double celsius) {
  if (std::isnan(celsius) || celsius > 45) return BatteryReadingStatus::Critical;
  return celsius > 40 ? BatteryReadingStatus::Warning : BatteryReadingStatus::Normal;
}

BatteryReadingStatus batteryConditionStatus(const QString& condition) {
  if (condition == QLatin1String("Normal")) return BatteryReadingStatus::Normal;
  if (condition == QLatin1String("Fair") || condition == QLatin1String("Service Recommended")) {
    return BatteryReadingStatus::Warning;
  }
  return BatteryReadingStatus::Critical;
}

QString batteryConditionFor(double percent) {
  switch (batteryHealthStatus(percent)) {
    case BatteryReadingStatus::Normal:
      return QStringLiteral("Normal");
    case BatteryReadingStatus::Warning:
      return QStringLiteral("Service Recommended");
    case BatteryReadingStatus::Critical:
      return QStringLiteral("Service Battery");
  }
  return QStringLiteral("Service Battery");
}

std::optional<QColor> batteryStatusColor(const TarvoThemeObject& theme,
                                         BatteryReadingStatus status) {
  switch (status) {
    case BatteryReadingStatus::Warning:
      return theme.statusWarningColor();
    case BatteryReadingStatus::Critical:
      return theme.statusCritical();
    default:
      return std::nullopt;
  }
}

BadgeTone batteryStatusTone(BatteryReadingStatus status) {
  switch (status) {
    case BatteryReadingStatus::Warning:
      return BadgeTone::Warning;
    case BatteryReadingStatus::Critical:
      return BadgeTone::Error;
    default:
      return BadgeTone::Neutral;
  }
}

QString badgeToneName(BadgeTone tone) {
  switch (tone) {
    case BadgeTone::Neutral:
      return QStringLiteral("neutral");
    case BadgeTone::Info:
      return QStringLiteral("info");
    case BadgeTone::Success:
      return QStringLiteral("success");
    case BadgeTone::Warning:
      return QStringLiteral("warning");
    case BadgeTone::Error:
      return QStringLiteral("error");
  }
  return QStringLiteral("neutral");
}

std::optional<double> diskPercentUsed(qint64 used, qint64 available) {
  const double inUse = static_cast<double>(std::max<qint64>(used, 0));
  const double whole = inUse + static_cast<double>(std::max<qint64>(available, 0));
  if (whole <= 0) return std::nullopt;
  return inUse / whole * 100.0;
}

}  // namespace zt::app
