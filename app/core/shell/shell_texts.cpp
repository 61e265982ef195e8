#include "core/shell/shell_texts.h"

#include <QVariantMap>
#include <algorithm>

#include "l10n/app_localizations.h"

namespace zt::app::shell_texts {
namespace {

QString twoDigits(qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

QString conditionText(FindingSeverity severity, const QString& label,
                      const AppLocalizations& l10n) {
  switch (severity) {
    case FindingSeverity::critical:
      return l10n.nav_conditionCritical(label);
    case FindingSeverity::important:
      return l10n.nav_conditionWarning(label);
    case FindingSeverity::advisory:
      return l10n.nav_conditionAdvisory(label);
  }
  return {};
}

QString runningWord(NavRunning running, const AppLocalizations& l10n) {
  switch (running) {
    case NavRunning::scanning:
      return l10n.nav_runningScanning();
    case NavRunning::cleaning:
      return l10n.nav_runningCleaning();
    case NavRunning::mission:
      break;
  }
  return {};
}

QString groupKey(NavGroup group) {
  switch (group) {
    case NavGroup::bridge:
      return QStringLiteral("bridge");
    case NavGroup::systems:
      return QStringLiteral("systems");
    case NavGroup::workshop:
      return QStringLiteral("workshop");
    case NavGroup::foot:
      break;
  }
  return QStringLiteral("foot");
}

}  // namespace

QString missionClock(qint64 seconds) {
  seconds = std::max<qint64>(seconds, 0);
  const qint64 hours = seconds / 3600;
  const QString minutesSeconds =
      twoDigits(seconds / 60 % 60) + QLatin1Char(':') + twoDigits(seconds % 60);
  if (hours == 0) return minutesSeconds;
  return QString::number(hours) + QLatin1Char(':') + minutesSeconds;
}

QString uptime(qint64 seconds, const std::function<QString(int, const QString&)>& days) {
  seconds = std::max<qint64>(seconds, 0);
  const qint64 wholeDays = seconds / 86400;
  const QString clock =
      twoDigits(seconds / 3600 % 24) + QLatin1Char(':') + twoDigits(seconds / 60 % 60);
  if (wholeDays == 0) return clock;
  return days(static_cast<int>(wholeDays), clock);
}

Highlighted highlight(const QString& message, const QString& value) {
  const qsizetype at = value.isEmpty() ? -1 : message.indexOf(value);
  if (at < 0) return {message, {}, {}};
  return {message.left(at), value, message.mid(at + value.size())};
}

RowMarks rowMarks(NavItem item, const NavMarks& marks, const AppLocalizations& l10n) {
  RowMarks row;
  const QString label = nav_item::localizedLabel(item, l10n);
  const auto condition = marks.conditions.find(item);
  const auto running = marks.running.find(item);
  const bool hasCondition = condition != marks.conditions.end();
  const bool isRunning = running != marks.running.end();
  if (hasCondition) {
    row.conditionText = conditionText(condition->second, label, l10n);
    row.severity = static_cast<int>(condition->second);
  }
  if (isRunning) row.runningWord = runningWord(running->second, l10n);
  row.accessibleText = hasCondition ? row.conditionText : label;
  if (!row.runningWord.isEmpty()) row.accessibleText += QStringLiteral(", ") + row.runningWord;
  if (isRunning && running->second == NavRunning::mission) {
    row.trailing = QStringLiteral("clock");
  } else if (!row.runningWord.isEmpty()) {
    row.trailing = QStringLiteral("word");
  } else if (hasCondition) {
    row.trailing = QStringLiteral("glyph");
  }
  row.collapsedBadge = hasCondition && !isRunning;
  return row;
}

QVariantList sidebarGroups(NavItem current, const NavMarks& marks, bool dark,
                           const AppLocalizations& l10n) {
  QVariantList groups;
  for (const auto& [group, items] : nav_item::groups()) {
    QVariantList rows;
    for (NavItem item : items) {
      const RowMarks row = rowMarks(item, marks, l10n);
      rows << QVariantMap{
          {QStringLiteral("key"), nav_item::name(item)},
          {QStringLiteral("index"), static_cast<int>(item)},
          {QStringLiteral("route"), nav_item::route(item)},
          {QStringLiteral("label"), nav_item::localizedLabel(item, l10n)},
          {QStringLiteral("icon"), nav_item::icon(item)},
          {QStringLiteral("marker"), nav_item::marker(item, dark)},
          {QStringLiteral("selected"), item == current},
          {QStringLiteral("accessibleText"), row.accessibleText},
          {QStringLiteral("runningWord"), row.runningWord},
          {QStringLiteral("trailing"), row.trailing},
          {QStringLiteral("severity"), row.severity},
          {QStringLiteral("collapsedBadge"), row.collapsedBadge},
      };
    }
    const QString heading = nav_item::groupHeading(group, l10n);
    groups << QVariantMap{{QStringLiteral("key"), groupKey(group)},
                          {QStringLiteral("heading"), heading},
                          {QStringLiteral("headingCaps"), heading.toUpper()},
                          {QStringLiteral("items"), rows}};
  }
  return groups;
}

}  // namespace zt::app::shell_texts
