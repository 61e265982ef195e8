#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace zt::app {

class TarvoThemeObject;

enum class DriveHealthVerdict { Healthy, AtRisk, Failing, Unknown };
enum class BatteryReadingStatus { Normal, Warning, Critical };
// Badge tones of the kit's badge.
enum class BadgeTone { Neutral, Info, Success, Warning, Error };

DriveHealthVerdict driveHealthVerdict(const QString& text);
std::optional<QColor> driveHealthColor(const TarvoThemeObject& theme, const QString& text);
BadgeTone driveHealthTone(const QString& text);

BatteryReadingStatus batteryHealthStatus(double percent);
BatteryReadingStatus batteryTemperatureStatus(double celsius);
BatteryReadingStatus batteryConditionStatus(const QString& condition);
QString batteryConditionFor(double percent);
std::optional<QColor> batteryStatusColor(const TarvoThemeObject& theme,
                                         BatteryReadingStatus status);
BadgeTone batteryStatusTone(BatteryReadingStatus status);

QString badgeToneName(BadgeTone tone);

// The share of a file system in use, in percent, as df gives it: used ÷ (used + available),
// the blocks kept for the administrator counting as neither. None when both are 0.
std::optional<double> diskPercentUsed(qint64 used, qint64 available);

}  // namespace zt::app
