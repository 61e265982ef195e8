#include "core/preferences/setting_readers.h"

#include <QRegularExpression>
#include <algorithm>

#include "core/log/log.h"
#include "core/preferences/preferences_service.h"

namespace zt::app {

ScanDepth smartScanDepth(const PreferencesService& preferences) {
  return static_cast<ScanDepth>(std::clamp(preferences.scanDepth(), kScanDepthMin, kScanDepthMax));
}

AutoScanSchedule autoScanScheduleOf(const PreferencesService& preferences) {
  const int stored = preferences.autoScanSchedule();
  if (stored < kAutoScanScheduleMin || stored > kAutoScanScheduleMax) return AutoScanSchedule::off;
  return static_cast<AutoScanSchedule>(stored);
}

std::optional<std::chrono::seconds> autoScanInterval(AutoScanSchedule schedule) {
  using std::chrono::days;
  switch (schedule) {
    case AutoScanSchedule::daily:
      return days(1);
    case AutoScanSchedule::weekly:
      return days(7);
    case AutoScanSchedule::monthly:
      return days(30);
    case AutoScanSchedule::off:
      break;
  }
  return std::nullopt;
}

std::chrono::days quarantineKeepPeriod(const PreferencesService& preferences) {
  const int days = preferences.quarantineKeepDays();
  if (days >= 1) return std::chrono::days(days);
  Log::warning(QStringLiteral("The quarantine keep period %1 is under a day; keeping files 30 days")
                   .arg(days),
               QStringLiteral("Preferences"));
  return std::chrono::days(30);
}

std::chrono::milliseconds portScanAttemptLimit(const PreferencesService& preferences) {
  const int seconds =
      std::clamp(preferences.portScanTimeout(), kPortScanTimeoutMin, kPortScanTimeoutMax);
  return std::chrono::seconds(seconds);
}

QString deviceScanRange(const PreferencesService& preferences) {
  const QString stored = preferences.defaultScanRange();
  return stored.isEmpty() ? QStringLiteral("auto") : stored;
}

bool isDeviceScanRange(const QString& text) {
  static const QRegularExpression kRange(QRegularExpression::anchoredPattern(
      QStringLiteral("([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})(/([0-9]{1,2}))?")));
  if (text.isEmpty() || text == QLatin1String("auto")) return true;
  const QRegularExpressionMatch match = kRange.match(text);
  if (!match.hasMatch()) return false;
  for (int part = 1; part <= 4; ++part) {
    if (match.captured(part).toInt() > 255) return false;
  }
  return !match.hasCaptured(6) || match.captured(6).toInt() <= 32;
}

}  // namespace zt::app
