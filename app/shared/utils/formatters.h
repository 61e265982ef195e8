#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <functional>
#include <optional>

namespace zt::app {

// Texts of relative ages in the current language. English unless the catalogue fills them.
struct AgeTexts {
  std::function<QString()> justNow;            // "Just now"
  std::function<QString()> justNowInSentence;  // "just now"
  std::function<QString(qint64)> minutesAgo;   // "5m ago"
  std::function<QString(qint64)> hoursAgo;
  std::function<QString(qint64)> daysAgo;
  std::function<QString(qint64)> monthsAgo;
  std::function<QString(qint64)> yearsAgo;
  static AgeTexts english();
};

// The home folder paths are shown against: HOME, else USERPROFILE; none when both are
// unset or empty.
std::optional<QString> homeForDisplay();
// The path with the home folder written as "~" (a plain prefix test).
QString tildePath(const QString& path, const std::optional<QString>& home);

// The language whose numbers the formatters below write: the application's language, which
// its localization scope sets; English until then.
void setNumberLanguage(const QString& code);
QLocale numberLocale();
// How the language with the code writes numbers, for a text kept in a language of its own.
QLocale numberLocaleOf(const QString& code);
// `value` with exactly `decimals` digits after the language's decimal separator and no
// grouping: "1.5" in English, "1,5" in German. Every decimal shown to the user goes
// through it, so a figure and the size beside it read alike.
QString formatDecimal(double value, int decimals, const QLocale& numbers = numberLocale());

// 512 B, 1.5 KB, 3.0 GB: powers of 1024, one decimal for every unit but bytes, up to TB;
// the decimal separator is the number language's ("1,5 KB" in German).
QString formatBytes(qint64 bytes, const QLocale& numbers = numberLocale());
// formatBytes split at its last blank: "12.5" and "MB".
struct ByteParts {
  QString number;
  QString unit;
};
ByteParts splitBytes(qint64 bytes);
// A decimal integer of any size, first held to the signed 64-bit range.
QString formatBytesBigInt(const QString& digits);
// B/s, KB/s or MB/s.
QString formatSpeed(qint64 bytesPerSecond);
// Short age for file lists: just now, minutes, hours, days, months (30 days), years (365);
// nothing for an unknown time (invalid, or the epoch).
QString formatAge(const QDateTime& time, const AgeTexts& texts = AgeTexts::english(),
                  const QDateTime& now = QDateTime::currentDateTime());
// Relative time for sentences: up to six days, then the month and day in `locale`.
QString formatTimeAgo(const QDateTime& time, const AgeTexts& texts = AgeTexts::english(),
                      const QLocale& locale = QLocale(),
                      const QDateTime& now = QDateTime::currentDateTime());
// Local calendar date "2024-03-05" of epoch seconds; `fallback` for 0.
QString formatEpochDate(qint64 secondsSinceEpoch, const QString& fallback = QStringLiteral("-"));
// The part of a path text after its last '/'. A backslash is part of a name (doubled in the
// text), so a name is never cut there.
QString fileName(const QString& path);
// The display function (shared/utils/shown_name.h) under its older name: a path text on one
// line, read as its characters.
QString oneLine(const QString& text);
// A path text for a sentence that wraps: on one line (oneLine), with a zero-width space after
// each '/', so a line ends after a folder's name (also before a hidden one, "/.Trash"), never
// inside a name.
QString wrappablePath(const QString& path);
// The numeric month-and-day pattern of a locale ("M/d" in English).
QString monthDayPattern(const QLocale& locale);

}  // namespace zt::app
