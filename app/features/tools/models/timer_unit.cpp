#include "features/tools/models/timer_unit.h"

#include <QProcess>
#include <QRegularExpression>

namespace zt::app::tools {

QList<ListedTimer> parseTimerList(const QString& output) {
  static const QRegularExpression kSpace(QStringLiteral("\\s+"));
  QList<ListedTimer> timers;
  for (const QString& raw : output.split(QLatin1Char('\n'))) {
    const QStringList fields = raw.trimmed().split(kSpace, Qt::SkipEmptyParts);
    if (fields.size() < 4 || !fields.at(0).endsWith(QLatin1String(".timer"))) continue;
    timers.append({fields.at(0), fields.at(2) == QLatin1String("active")});
  }
  return timers;
}

TimerSettings timerSettings(const QString& timerName, const QString& text) {
  static const QRegularExpression kTrigger(
      QStringLiteral("^On(Calendar|ActiveSec|BootSec|StartupSec|UnitActiveSec|UnitInactiveSec)$"));
  TimerSettings settings;
  bool inTimer = false;
  for (const QString& raw : text.split(QLatin1Char('\n'))) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
      continue;
    if (line.startsWith(QLatin1Char('['))) {
      inTimer = line == QLatin1String("[Timer]");
      continue;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (!inTimer || equals < 0) continue;
    const QString key = line.left(equals).trimmed();
    const QString value = line.mid(equals + 1).trimmed();
    if (key == QLatin1String("Unit")) {
      settings.unit = value;
    } else if (kTrigger.match(key).hasMatch()) {
      // An empty assignment (usually in a drop-in) resets the triggers read so far.
      if (value.isEmpty()) {
        settings.triggers.clear();
      } else {
        settings.triggers << key + QLatin1Char('=') + value;
      }
    }
  }
  if (settings.unit.isEmpty()) {
    settings.unit = timerName.endsWith(QLatin1String(".timer"))
                        ? timerName.chopped(6) + QStringLiteral(".service")
                        : timerName + QStringLiteral(".service");
  }
  return settings;
}

QStringList unitExecStart(const QString& text) {
  static const QRegularExpression kPrefix(QStringLiteral("^[-@:+!]+"));
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1String("ExecStart="))) continue;
    QString command = trimmed.mid(10).trimmed();
    command.remove(kPrefix);
    if (!command.isEmpty()) return QProcess::splitCommand(command);
  }
  return {};
}

}  // namespace zt::app::tools
