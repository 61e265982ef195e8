#pragma once

#include <QString>
#include <optional>

#include "features/monitor/models/battery_reading.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::monitor {

// The wordings several monitor views share, in the language of `l10n`.

// A figure with a fixed count of decimals in the language's mark ("12.3", "12,3").
QString decimals(double value, int count);
// "12.3%".
QString percentText(double value, int count);
// Gibibytes with one decimal, no unit ("7.1").
QString gibibytes(qint64 bytes);

// Uptime: "03:07" below a day, the days form from one on; "--" when it could not be read.
QString uptimeText(std::optional<qint64> seconds, const AppLocalizations& l10n);
// A background application's running time: days and hours from one day, else hours and
// minutes, else minutes.
QString runningTimeText(qint64 seconds, const AppLocalizations& l10n);
// The battery's time left: minutes below an hour, else hours and minutes.
QString timeLeftText(qint64 minutes, const AppLocalizations& l10n);

// The power label: charging, full or not on adapter, on battery or unreported power.
QString powerLabel(const BatteryReading& reading, const AppLocalizations& l10n);
// The core's condition text in the language, other texts as reported.
QString conditionLabel(const QString& condition, const AppLocalizations& l10n);
// "4500 mAh", or "-" for 0.
QString capacityText(qint64 milliampHours);
// A process state in the language, other texts as reported.
QString processStatusLabel(const QString& status, const AppLocalizations& l10n);
// A disk verdict in the language, other texts as reported.
QString diskHealthLabel(const QString& health, const AppLocalizations& l10n);

}  // namespace zt::app::monitor
