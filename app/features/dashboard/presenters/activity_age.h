#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::dashboard {

// The age of an activity entry: "Just now", minutes, hours, "Yesterday", days, then its
// date. Days count calendar days, and only once more than 23 hours have passed.
QString activityAge(const QDateTime& timestamp, const QDateTime& now, const QLocale& locale,
                    const AppLocalizations& l10n);

}  // namespace zt::app::dashboard
