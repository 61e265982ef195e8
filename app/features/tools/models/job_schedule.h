#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

// When a scheduled job runs, as far as its definition tells. Values of one kind with equal
// fields are equal.
struct JobSchedule {
  enum class Kind {
    none,            // no schedule key
    keepAlive,       // always running
    watchPaths,      // when watched paths change
    atLoad,          // at login or system start
    atBoot,          // at system start only (cron's "@reboot")
    customCalendar,  // a calendar of no recognised shape
    interval,        // every `seconds`
    everyMinutes,    // every `count` minutes
    everyHours,      // every `count` hours, at `minute` past when given
    daily,           // at `hour`:`minute`
    weekly,          // on `weekday` (0 and 7 Sunday)
    monthly,         // on `day` (as written)
    yearly,          // on `month` and `day`
    raw,             // `expression` as written
  };
  Kind kind = Kind::none;
  int count = 0;
  std::optional<int> minute{};
  int hour = 0;
  int weekday = 0;
  int month = 0;
  QString day{};
  QString expression{};

  static JobSchedule of(Kind kind) { return {.kind = kind}; }
  static JobSchedule interval(int seconds) { return {.kind = Kind::interval, .count = seconds}; }
  static JobSchedule everyMinutes(int minutes) {
    return {.kind = Kind::everyMinutes, .count = minutes};
  }
  static JobSchedule everyHours(int hours, std::optional<int> minute) {
    return {.kind = Kind::everyHours, .count = hours, .minute = minute};
  }
  static JobSchedule daily(int hour, int minute) {
    return {.kind = Kind::daily, .minute = minute, .hour = hour};
  }
  static JobSchedule weekly(int weekday, int hour, int minute) {
    return {.kind = Kind::weekly, .minute = minute, .hour = hour, .weekday = weekday};
  }
  static JobSchedule monthly(QString day, int hour, int minute) {
    return {.kind = Kind::monthly, .minute = minute, .hour = hour, .day = std::move(day)};
  }
  static JobSchedule yearly(int month, QString day, int hour, int minute) {
    return {.kind = Kind::yearly,
            .minute = minute,
            .hour = hour,
            .month = month,
            .day = std::move(day)};
  }
  static JobSchedule raw(QString expression) {
    return {.kind = Kind::raw, .expression = std::move(expression)};
  }

  // The schedule in words of the catalogue's language; times and names in `locale`.
  QString describe(const AppLocalizations& l10n, const QLocale& locale) const;
  bool operator==(const JobSchedule&) const = default;
};

// A five-field cron expression or one of cron's "@" forms ("@reboot" runs at system start,
// "@daily" is "0 0 * * *" and so on); anything unrecognised stays raw.
JobSchedule parseCronSchedule(const QString& expression);
// The five fields an "@" form stands for ("@daily": "0 0 * * *"); none for "@reboot" and
// for anything else.
std::optional<QString> cronShorthand(const QString& word);

}  // namespace zt::app::tools
