#include "features/dashboard/presenters/activity_age.h"

#include "l10n/app_localizations.h"
#include "shared/utils/local_dates.h"

namespace zt::app::dashboard {

QString activityAge(const QDateTime& timestamp, const QDateTime& now, const QLocale& locale,
                    const AppLocalizations& l) {
  const QDateTime then = timestamp.toLocalTime();
  const qint64 seconds = then.secsTo(now.toLocalTime());
  const qint64 minutes = seconds / 60;
  if (minutes < 1) return l.time_justNow();
  if (minutes < 60) return l.activity_minutesAgo(static_cast<int>(minutes));
  const qint64 hours = seconds / 3600;
  const qint64 days = then.date().daysTo(now.toLocalTime().date());
  if (hours > 23 && days > 0) {
    if (days == 1) return l.activity_yesterday();
    if (days < 7) return l.activity_daysAgo(static_cast<int>(days));
    return shortMonthDayYear(then.date(), locale);
  }
  return l.activity_hoursAgo(static_cast<int>(hours));
}

}  // namespace zt::app::dashboard
