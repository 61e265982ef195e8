#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace zt::app {

// Dates in the order and words of the locale's language, from ICU's patterns for the fields
// asked for: "Dec 7" / "7. Dez." / "7 de dez.".
QString shortMonthDay(const QDate& date, const QLocale& locale);
// "Dec 7, 2026" / "7. Dez. 2026".
QString shortMonthDayYear(const QDate& date, const QLocale& locale);
// "Mon, Dec 7" / "Mo., 7. Dez.": the locale's abbreviated weekday, month and day.
QString weekdayMonthDay(const QDate& date, const QLocale& locale);
// "Mon, Dec 7 14:05" / "Mo., 7. Dez. 14:05": the locale's weekday, month and day, then the
// hour and minute on the 24-hour clock.
QString weekdayMonthDayTime(const QDateTime& at, const QLocale& locale);

// ICU's best pattern for a skeleton ("MMMd") in the locale, written as a QLocale format;
// `fallback` where ICU has none.
QString localDatePattern(const QLocale& locale, const QString& skeleton, const QString& fallback);

}  // namespace zt::app
