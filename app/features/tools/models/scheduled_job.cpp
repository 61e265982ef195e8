#include "features/tools/models/scheduled_job.h"

#include <QRegularExpression>

#include "l10n/app_localizations.h"

namespace zt::app::tools {
namespace {

QRegularExpression plistKeyPattern(const QString& key, const QString& tail) {
  return QRegularExpression(QStringLiteral("<key>") + QRegularExpression::escape(key) + tail,
                            QRegularExpression::DotMatchesEverythingOption);
}

bool looksLikeCronSchedule(const QStringList& fields) {
  static const QRegularExpression kField(QStringLiteral("^[\\d\\*\\/\\-,a-zA-Z]+$"));
  if (fields.size() != 5) return false;
  for (const QString& field : fields) {
    if (!kField.match(field).hasMatch()) return false;
  }
  return true;
}

JobSchedule calendarSchedule(const QString& body) {
  const std::optional<int> month = plistInt(body, QStringLiteral("Month"));
  const std::optional<int> day = plistInt(body, QStringLiteral("Day"));
  const std::optional<int> weekday = plistInt(body, QStringLiteral("Weekday"));
  const std::optional<int> hour = plistInt(body, QStringLiteral("Hour"));
  const std::optional<int> minute = plistInt(body, QStringLiteral("Minute"));
  if (month && day) {
    if (*month < 1 || *month > 12) return JobSchedule::of(JobSchedule::Kind::customCalendar);
    return JobSchedule::yearly(*month, QString::number(*day), hour.value_or(0), minute.value_or(0));
  }
  if (!weekday) {
    if (day)
      return JobSchedule::monthly(QString::number(*day), hour.value_or(0), minute.value_or(0));
    if (hour) return JobSchedule::daily(*hour, minute.value_or(0));
    if (minute) return JobSchedule::everyHours(1, *minute);
    return JobSchedule::of(JobSchedule::Kind::customCalendar);
  }
  if (*weekday <= 7) return JobSchedule::weekly(*weekday, hour.value_or(0), minute.value_or(0));
  return JobSchedule::of(JobSchedule::Kind::customCalendar);
}

QString calendarSummary(const QString& body) {
  QStringList parts;
  for (const char* key : {"Month", "Day", "Weekday", "Hour", "Minute"}) {
    if (const std::optional<int> value = plistInt(body, QString::fromLatin1(key))) {
      parts << QString::fromLatin1(key) + QLatin1Char('=') + QString::number(*value);
    }
  }
  if (parts.isEmpty()) return QStringLiteral("StartCalendarInterval");
  return QStringLiteral("StartCalendarInterval: ") + parts.join(QStringLiteral(", "));
}

}  // namespace

QString jobSourceLabel(JobSource source, const AppLocalizations& l10n) {
  switch (source) {
    case JobSource::crontab:
      return QStringLiteral("Crontab");
    case JobSource::launchd:
      return QStringLiteral("LaunchAgent");
    case JobSource::taskScheduler:
    case JobSource::systemdTimer:
      break;
  }
  return l10n.toolJobs_sourceSystemdTimer();
}

QString truncateCommand(const QString& command) {
  static const QRegularExpression kSpace(QStringLiteral("\\s+"));
  const QString first = command.trimmed().split(kSpace).value(0);
  const QString program = first.mid(first.lastIndexOf(QLatin1Char('/')) + 1);
  return program.size() <= 40 ? program : program.left(37) + QStringLiteral("...");
}

std::optional<ScheduledJob> parseCronLine(const QString& line, int lineIndex, bool enabled) {
  static const QRegularExpression kSpace(QStringLiteral("\\s+"));
  const QStringList parts = line.split(kSpace, Qt::SkipEmptyParts);
  // "@reboot command", "@daily command" and the other "@" forms take the place of the
  // five fields.
  const bool shorthand = !parts.isEmpty() && parts.at(0).startsWith(QLatin1Char('@'));
  const qsizetype fields = shorthand ? 1 : 5;
  if (parts.size() <= fields) return std::nullopt;
  if (shorthand && parts.at(0).compare(QLatin1String("@reboot"), Qt::CaseInsensitive) != 0 &&
      !cronShorthand(parts.at(0))) {
    return std::nullopt;
  }
  if (!shorthand && !looksLikeCronSchedule(parts.mid(0, 5))) return std::nullopt;
  ScheduledJob job;
  job.scheduleText = parts.mid(0, fields).join(QLatin1Char(' '));
  job.command = parts.mid(fields).join(QLatin1Char(' '));
  job.name = truncateCommand(job.command);
  job.schedule = parseCronSchedule(job.scheduleText);
  job.source = JobSource::crontab;
  job.lineIndex = lineIndex;
  job.enabled = enabled;
  return job;
}

std::optional<QString> plistString(const QString& xml, const QString& key) {
  const QRegularExpressionMatch match =
      plistKeyPattern(key, QStringLiteral("</key>\\s*<string>([^<]*)</string>")).match(xml);
  return match.hasMatch() ? std::optional<QString>(match.captured(1)) : std::nullopt;
}

bool plistBool(const QString& xml, const QString& key) {
  const QRegularExpressionMatch match =
      plistKeyPattern(key, QStringLiteral("</key>\\s*<(true|false)\\s*/>")).match(xml);
  return match.hasMatch() && match.captured(1) == QLatin1String("true");
}

std::optional<int> plistInt(const QString& xml, const QString& key) {
  const QRegularExpressionMatch match =
      plistKeyPattern(key, QStringLiteral("</key>\\s*<integer>(\\d+)</integer>")).match(xml);
  if (!match.hasMatch()) return std::nullopt;
  bool ok = false;
  const int value = match.captured(1).toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

QStringList plistProgramArguments(const QString& xml) {
  const QRegularExpressionMatch array =
      plistKeyPattern(QStringLiteral("ProgramArguments"),
                      QStringLiteral("</key>\\s*<array>(.*?)</array>"))
          .match(xml);
  QStringList items;
  if (!array.hasMatch()) return items;
  static const QRegularExpression kItem(QStringLiteral("<string>([^<]*)</string>"));
  for (const QRegularExpressionMatch& item : kItem.globalMatch(array.captured(1))) {
    items << item.captured(1);
  }
  return items;
}

std::pair<QString, JobSchedule> scheduleFromPlist(const QString& xml) {
  if (const std::optional<int> seconds = plistInt(xml, QStringLiteral("StartInterval"))) {
    return {QStringLiteral("StartInterval: ") + QString::number(*seconds),
            JobSchedule::interval(*seconds)};
  }
  static const QRegularExpression kCalendar(
      QStringLiteral("<key>StartCalendarInterval</key>\\s*<dict>(.*?)</dict>"),
      QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch calendar = kCalendar.match(xml);
  if (calendar.hasMatch()) {
    return {calendarSummary(calendar.captured(1)), calendarSchedule(calendar.captured(1))};
  }
  if (plistBool(xml, QStringLiteral("RunAtLoad"))) {
    return {QStringLiteral("RunAtLoad"), JobSchedule::of(JobSchedule::Kind::atLoad)};
  }
  if (xml.contains(QLatin1String("<key>WatchPaths</key>"))) {
    return {QStringLiteral("WatchPaths"), JobSchedule::of(JobSchedule::Kind::watchPaths)};
  }
  if (xml.contains(QLatin1String("<key>KeepAlive</key>"))) {
    return {QStringLiteral("KeepAlive"), JobSchedule::of(JobSchedule::Kind::keepAlive)};
  }
  return {QString(), JobSchedule::of(JobSchedule::Kind::none)};
}

namespace {
// What this tool puts before a job it switches off. Any other comment is a comment: the
// notes and examples of a crontab template never read as jobs.
const QString kSwitchedOff = QStringLiteral("# disabled: ");
}  // namespace

std::optional<QString> switchedOffCronJob(const QString& line) {
  const QString trimmed = line.trimmed();
  if (!trimmed.startsWith(kSwitchedOff)) return std::nullopt;
  return trimmed.mid(kSwitchedOff.size()).trimmed();
}

QString enabledCronLine(const QString& line) {
  const std::optional<QString> job = switchedOffCronJob(line);
  return job ? *job : line;
}

QString disabledCronLine(const QString& line) {
  qsizetype start = 0;
  while (start < line.size() && line.at(start).isSpace()) ++start;
  return kSwitchedOff + line.mid(start);
}

}  // namespace zt::app::tools
