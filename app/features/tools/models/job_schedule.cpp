#include "features/tools/models/job_schedule.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>

#include "l10n/app_localizations.h"

namespace zt::app::tools {
namespace {

std::optional<int> asInteger(const QString& field) {
  bool ok = false;
  const int value = field.toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<int> cronMonth(const QString& field) {
  if (const std::optional<int> number = asInteger(field)) {
    return *number >= 1 && *number <= 12 ? number : std::nullopt;
  }
  static const QStringList kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                      "jul", "aug", "sep", "oct", "nov", "dec"};
  const qsizetype index = kMonths.indexOf(field.toLower());
  return index < 0 ? std::nullopt : std::optional<int>(int(index) + 1);
}

std::optional<int> cronWeekday(const QString& field) {
  if (const std::optional<int> number = asInteger(field)) {
    return *number >= 0 && *number <= 7 ? number : std::nullopt;
  }
  static const QStringList kDays = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
  const qsizetype index = kDays.indexOf(field.toLower());
  return index < 0 ? std::nullopt : std::optional<int>(int(index));
}

// The step n of "*/n", if the field is one.
std::optional<int> step(const QString& field) {
  if (!field.startsWith(QLatin1String("*/"))) return std::nullopt;
  return asInteger(field.mid(2));
}

QString clock(int hour, int minute, const QLocale& locale) {
  const QDateTime moment(QDate(2000, 1, 1), QTime(0, 0));
  QString text = locale.toString(moment.addSecs(qint64(hour) * 3600 + qint64(minute) * 60),
                                 locale.timeFormat(QLocale::ShortFormat));
  text.replace(QChar(0x202F), QLatin1Char(' '));
  text.replace(QChar(0x00A0), QLatin1Char(' '));
  return text;
}

QString twoDigits(int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

QString intervalText(int seconds, const AppLocalizations& l10n) {
  if (seconds < 60) return l10n.toolJobs_everySeconds(seconds);
  if (seconds < 3600) return l10n.toolJobs_everyMinutes(seconds / 60);
  if (seconds >= 86400) return l10n.toolJobs_everyDays(seconds / 86400);
  return l10n.toolJobs_everyHours(seconds / 3600);
}

}  // namespace

QString JobSchedule::describe(const AppLocalizations& l10n, const QLocale& locale) const {
  switch (kind) {
    case Kind::raw:
      return expression;
    case Kind::none:
      return l10n.toolJobs_scheduleNone();
    case Kind::keepAlive:
      return l10n.toolJobs_scheduleKeepAlive();
    case Kind::watchPaths:
      return l10n.toolJobs_scheduleWatchPaths();
    case Kind::atLoad:
      return l10n.toolJobs_scheduleAtLoad();
    case Kind::atBoot:
      return l10n.toolJobs_scheduleAtBoot();
    case Kind::customCalendar:
      return l10n.toolJobs_scheduleCustom();
    case Kind::interval:
      return intervalText(count, l10n);
    case Kind::yearly:
      return l10n.toolJobs_yearlyAt(locale.standaloneMonthName(month, QLocale::LongFormat), day,
                                    clock(hour, minute.value_or(0), locale));
    case Kind::monthly:
      return l10n.toolJobs_monthlyAt(day, clock(hour, minute.value_or(0), locale));
    case Kind::weekly:
      // 1 January 2023 was a Sunday.
      return l10n.toolJobs_weeklyAt(
          locale.toString(QDate(2023, 1, weekday % 7 + 1), QStringLiteral("dddd")),
          clock(hour, minute.value_or(0), locale));
    case Kind::daily:
      return l10n.toolJobs_dailyAt(clock(hour, minute.value_or(0), locale));
    case Kind::everyHours:
      return minute ? l10n.toolJobs_everyHoursAt(count, twoDigits(*minute))
                    : l10n.toolJobs_everyHours(count);
    case Kind::everyMinutes:
      return l10n.toolJobs_everyMinutes(count);
  }
  return expression;
}

std::optional<QString> cronShorthand(const QString& word) {
  static const QHash<QString, QString> kForms = {
      {QStringLiteral("@yearly"), QStringLiteral("0 0 1 1 *")},
      {QStringLiteral("@annually"), QStringLiteral("0 0 1 1 *")},
      {QStringLiteral("@monthly"), QStringLiteral("0 0 1 * *")},
      {QStringLiteral("@weekly"), QStringLiteral("0 0 * * 0")},
      {QStringLiteral("@daily"), QStringLiteral("0 0 * * *")},
      {QStringLiteral("@midnight"), QStringLiteral("0 0 * * *")},
      {QStringLiteral("@hourly"), QStringLiteral("0 * * * *")},
  };
  const auto found = kForms.constFind(word.toLower());
  return found == kForms.constEnd() ? std::nullopt : std::optional<QString>(*found);
}

JobSchedule parseCronSchedule(const QString& expression) {
  static const QRegularExpression kSpace(QStringLiteral("\\s+"));
  const QStringList fields = expression.trimmed().split(kSpace, Qt::SkipEmptyParts);
  const JobSchedule raw = JobSchedule::raw(expression);
  if (fields.size() == 1 &&
      fields.at(0).compare(QLatin1String("@reboot"), Qt::CaseInsensitive) == 0)
    return JobSchedule::of(JobSchedule::Kind::atBoot);
  if (fields.size() == 1) {
    const std::optional<QString> fiveFields = cronShorthand(fields.at(0));
    return fiveFields ? parseCronSchedule(*fiveFields) : raw;
  }
  if (fields.size() != 5) return raw;
  const QString& m = fields.at(0);
  const QString& h = fields.at(1);
  const QString& dom = fields.at(2);
  const QString& mon = fields.at(3);
  const QString& dow = fields.at(4);
  const QString star = QStringLiteral("*");
  const bool restOpen = dom == star && mon == star && dow == star;
  if (m == star && h == star && restOpen) return JobSchedule::everyMinutes(1);
  if (m.startsWith(QLatin1String("*/")) && h == star && restOpen) {
    const std::optional<int> n = step(m);
    return n && *n >= 1 ? JobSchedule::everyMinutes(*n) : raw;
  }
  if (m != star && h.startsWith(QLatin1String("*/")) && restOpen) {
    const std::optional<int> n = step(h);
    if (!n || *n < 1) return raw;
    const int minute = asInteger(m).value_or(0);
    return JobSchedule::everyHours(*n, minute == 0 ? std::nullopt : std::optional<int>(minute));
  }
  if (m != star && asInteger(m) && h == star && restOpen) {
    return JobSchedule::everyHours(1, *asInteger(m));
  }
  const std::optional<int> hour = asInteger(h);
  const std::optional<int> minute = asInteger(m);
  if (!hour || !minute) return raw;
  if (dom == star && mon == star && dow != star) {
    if (const std::optional<int> weekday = cronWeekday(dow)) {
      return JobSchedule::weekly(*weekday, *hour, *minute);
    }
  }
  if (mon != star && dom != star && dow == star) {
    if (const std::optional<int> month = cronMonth(mon)) {
      return JobSchedule::yearly(*month, dom, *hour, *minute);
    }
  }
  if (dom != star && mon == star && dow == star) return JobSchedule::monthly(dom, *hour, *minute);
  if (restOpen) return JobSchedule::daily(*hour, *minute);
  return raw;
}

}  // namespace zt::app::tools
