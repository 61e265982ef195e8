#include "features/monitor/presenters/monitor_texts.h"

#include <QLocale>

#include "core/shell/shell_texts.h"
#include "features/monitor/models/disk_health_entry.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::monitor {

// In the application language's decimal mark, as every size beside these figures is.
QString decimals(double value, int count) { return formatDecimal(value, count); }

QString percentText(double value, int count) { return decimals(value, count) + QLatin1Char('%'); }

QString gibibytes(qint64 bytes) { return decimals(static_cast<double>(bytes) / 1073741824.0, 1); }

QString uptimeText(std::optional<qint64> seconds, const AppLocalizations& l10n) {
  if (!seconds) return QStringLiteral("--");
  return shell_texts::uptime(*seconds, [&l10n](int days, const QString& clock) {
    return l10n.titleBar_uptimeDays(days, clock);
  });
}

QString runningTimeText(qint64 seconds, const AppLocalizations& l10n) {
  const qint64 days = seconds / 86400;
  if (days >= 1) {
    return l10n.monitor_durationDaysHours(static_cast<int>(days),
                                          static_cast<int>(seconds / 3600 % 24));
  }
  const qint64 hours = seconds / 3600;
  if (hours == 0) return l10n.toolBattery_durationMinutes(static_cast<int>(seconds / 60));
  return l10n.toolBattery_durationHoursMinutes(static_cast<int>(hours),
                                               static_cast<int>(seconds / 60 % 60));
}

QString timeLeftText(qint64 minutes, const AppLocalizations& l10n) {
  if (minutes < 60) return l10n.toolBattery_durationMinutes(static_cast<int>(minutes));
  return l10n.toolBattery_durationHoursMinutes(static_cast<int>(minutes / 60),
                                               static_cast<int>(minutes % 60));
}

QString powerLabel(const BatteryReading& reading, const AppLocalizations& l10n) {
  if (reading.isCharging) return l10n.toolBattery_charging();
  const bool full = isFull(reading.percent);
  if (!reading.externalConnected) {
    return full ? l10n.toolBattery_fullyCharged() : l10n.toolBattery_notCharging();
  }
  if (*reading.externalConnected) {
    return full ? l10n.toolBattery_fullPluggedIn() : l10n.toolBattery_pluggedInNotCharging();
  }
  return full ? l10n.toolBattery_fullOnBattery() : l10n.toolBattery_onBattery();
}

QString conditionLabel(const QString& condition, const AppLocalizations& l10n) {
  if (condition == QLatin1String("Normal")) return l10n.toolBattery_conditionNormal();
  if (condition == QLatin1String("Fair")) return l10n.toolBattery_conditionFair();
  if (condition == QLatin1String("Service Recommended")) {
    return l10n.toolBattery_conditionServiceRecommended();
  }
  if (condition == QLatin1String("Service Battery"))
    return l10n.toolBattery_conditionServiceBattery();
  return condition;
}

QString capacityText(qint64 milliampHours) {
  if (milliampHours > 0) return QString::number(milliampHours) + QStringLiteral(" mAh");
  return QStringLiteral("-");
}

QString processStatusLabel(const QString& status, const AppLocalizations& l10n) {
  if (status == QLatin1String("Running")) return l10n.monitor_processStateRunning();
  if (status == QLatin1String("Sleeping")) return l10n.monitor_processStateSleeping();
  if (status == QLatin1String("Stopped")) return l10n.monitor_processStateStopped();
  if (status == QLatin1String("Zombie")) return l10n.monitor_processStateZombie();
  if (status == QLatin1String("Idle")) return l10n.monitor_processStateIdle();
  if (status == QLatin1String("Unknown")) return l10n.common_unknown();
  return status;
}

QString diskHealthLabel(const QString& health, const AppLocalizations& l10n) {
  switch (diskVerdict(health)) {
    case DiskVerdict::healthy:
      return l10n.toolSmart_healthHealthy();
    case DiskVerdict::warning:
      return l10n.toolSmart_healthWarning();
    case DiskVerdict::failing:
      return l10n.monitor_diskFailing();
    case DiskVerdict::critical:
      return l10n.monitor_diskCritical();
    case DiskVerdict::unknown:
      return l10n.common_unknown();
    case DiskVerdict::other:
      break;
  }
  return health;
}

}  // namespace zt::app::monitor
