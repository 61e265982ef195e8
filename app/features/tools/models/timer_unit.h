#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zt::app::tools {

// One line of `systemctl --user list-units --type=timer --plain --no-legend`.
struct ListedTimer {
  QString unit;
  bool active = false;
  bool operator==(const ListedTimer&) const = default;
};
QList<ListedTimer> parseTimerList(const QString& output);

// What a timer's unit text (as `systemctl cat` prints it, drop-ins included) says: the
// unit it starts and when, each trigger as written ("OnCalendar=*-*-* 02:00:00",
// "OnBootSec=15min").
struct TimerSettings {
  QString unit;  // "Unit=", else the timer's own name with ".service"
  QStringList triggers;
  bool operator==(const TimerSettings&) const = default;
};
TimerSettings timerSettings(const QString& timerName, const QString& text);

// A service unit's first ExecStart command line, split into words (its prefixes such as
// "-" or "@" dropped); none when it has no ExecStart.
QStringList unitExecStart(const QString& text);

}  // namespace zt::app::tools
