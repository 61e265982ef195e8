#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

#include "core/router/nav_marks.h"

namespace zt::app {

class AppLocalizations;

namespace shell_texts {

// Elapsed time as the mission clock shows it: "07:05" below one hour, "1:07:05" from one.
QString missionClock(qint64 seconds);

// Uptime as the title bar shows it: "03:07" below one day, else the days form built by
// `days` from the whole days and the "hh:mm" text.
QString uptime(qint64 seconds, const std::function<QString(int, const QString&)>& days);

// The uptime message split around the first occurrence of its value, so the value can be
// drawn in ink; the whole message is `before` when the value does not occur in it.
struct Highlighted {
  QString before;
  QString value;
  QString after;
};
Highlighted highlight(const QString& message, const QString& value);

// What one sidebar row shows for a page.
struct RowMarks {
  QString conditionText;  // empty without a condition
  QString runningWord;    // empty without a running entry or for a mission
  QString accessibleText;
  QString trailing;   // "clock", "word", "glyph" or empty
  int severity = -1;  // the condition's severity, -1 without one
  bool collapsedBadge = false;
};
RowMarks rowMarks(NavItem item, const NavMarks& marks, const AppLocalizations& l10n);

// The sidebar's groups for QML: each {key, heading, items}, each item a map with the row's
// key, route, label, icon, marker colour, selection and marks.
QVariantList sidebarGroups(NavItem current, const NavMarks& marks, bool dark,
                           const AppLocalizations& l10n);

}  // namespace shell_texts
}  // namespace zt::app
