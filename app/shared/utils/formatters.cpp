#include "shared/utils/formatters.h"

#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <limits>

#include "shared/utils/shown_name.h"

namespace zt::app {

AgeTexts AgeTexts::english() {
  return {[] { return QStringLiteral("Just now"); },
          [] { return QStringLiteral("just now"); },
          [](qint64 n) { return QStringLiteral("%1m ago").arg(n); },
          [](qint64 n) { return QStringLiteral("%1h ago").arg(n); },
          [](qint64 n) { return QStringLiteral("%1d ago").arg(n); },
          [](qint64 n) { return QStringLiteral("%1mo ago").arg(n); },
          [](qint64 n) { return QStringLiteral("%1y ago").arg(n); }};
}

namespace {

constexpr qint64 kKiB = 1024;
constexpr qint64 kMiB = kKiB * 1024;
constexpr qint64 kGiB = kMiB * 1024;
constexpr qint64 kTiB = kGiB * 1024;

QString oneDecimal(double value, const char* unit, const QLocale& numbers = numberLocale()) {
  return formatDecimal(value, 1, numbers) + QLatin1Char(' ') + QLatin1String(unit);
}

// Read from any thread that formats; written when the language changes.
std::atomic<QLocale::Language> numberLanguage{QLocale::English};

struct Elapsed {
  qint64 minutes, hours, days;
};

Elapsed elapsedBetween(const QDateTime& time, const QDateTime& now) {
  const qint64 seconds = time.secsTo(now);
  const qint64 minutes = seconds / 60;  // truncates towards zero, as whole units do
  return {minutes, minutes / 60, minutes / (60 * 24)};
}

}  // namespace

void setNumberLanguage(const QString& code) { numberLanguage = QLocale(code).language(); }

namespace {

QLocale numbersIn(QLocale::Language language) {
  QLocale locale(language);
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

}  // namespace

QLocale numberLocale() { return numbersIn(numberLanguage.load()); }

QLocale numberLocaleOf(const QString& code) { return numbersIn(QLocale(code).language()); }

QString formatDecimal(double value, int decimals, const QLocale& numbers) {
  return numbers.toString(value, 'f', std::max(0, decimals));
}

std::optional<QString> homeForDisplay() {
  for (const char* name : {"HOME", "USERPROFILE"}) {
    if (qEnvironmentVariableIsSet(name)) {
      const QString value = qEnvironmentVariable(name);
      return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
    }
  }
  return std::nullopt;
}

QString tildePath(const QString& path, const std::optional<QString>& home) {
  if (!home || home->isEmpty() || !path.startsWith(*home)) return path;
  // The home folder itself or something inside it; /home/annex is not inside /home/ann.
  const bool atBoundary = path.size() == home->size() || home->endsWith(QLatin1Char('/')) ||
                          path.at(home->size()) == QLatin1Char('/');
  return atBoundary ? QLatin1Char('~') + path.mid(home->size()) : path;
}

QString formatBytes(qint64 n, const QLocale& numbers) {
  if (n < kKiB) return QString::number(n) + QStringLiteral(" B");
  const double v = static_cast<double>(n);
  if (n < kMiB) return oneDecimal(v / kKiB, "KB", numbers);
  if (n < kGiB) return oneDecimal(v / kMiB, "MB", numbers);
  if (n < kTiB) return oneDecimal(v / kGiB, "GB", numbers);
  return oneDecimal(v / kTiB, "TB", numbers);
}

ByteParts splitBytes(qint64 bytes) {
  const QString text = formatBytes(bytes);
  const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
  if (blank < 0) return {text, QString()};
  return {text.left(blank), text.mid(blank + 1)};
}

QString formatBytesBigInt(const QString& digits) {
  const QString text = digits.trimmed();
  bool ok = false;
  const qint64 value = text.toLongLong(&ok);
  if (ok) return formatBytes(value);
  const bool negative = text.startsWith(QLatin1Char('-'));
  return formatBytes(negative ? std::numeric_limits<qint64>::min()
                              : std::numeric_limits<qint64>::max());
}

QString formatSpeed(qint64 n) {
  if (n < kKiB) return QString::number(n) + QStringLiteral(" B/s");
  if (n >= kMiB) return oneDecimal(static_cast<double>(n) / kMiB, "MB/s");
  return oneDecimal(static_cast<double>(n) / kKiB, "KB/s");
}

QString formatAge(const QDateTime& time, const AgeTexts& texts, const QDateTime& now) {
  // The core sends the epoch for a time it could not read: that has no age.
  if (!time.isValid() || time.toSecsSinceEpoch() <= 0) return QString();
  const Elapsed e = elapsedBetween(time, now);
  if (e.minutes < 1) return texts.justNow();
  if (e.minutes < 60) return texts.minutesAgo(e.minutes);
  if (e.hours < 24) return texts.hoursAgo(e.hours);
  if (e.days < 30) return texts.daysAgo(e.days);
  if (e.days > 364) return texts.yearsAgo(e.days / 365);
  return texts.monthsAgo(e.days / 30);
}

QString monthDayPattern(const QLocale& locale) {
  switch (locale.language()) {
    case QLocale::English:
      return QStringLiteral("M/d");
    case QLocale::German:
      return QStringLiteral("d.M.");
    case QLocale::Spanish:
      return QStringLiteral("d/M");
    case QLocale::French:
      return QStringLiteral("dd/MM");
    case QLocale::Dutch:
      return QStringLiteral("d-M");
    case QLocale::Portuguese:
      return QStringLiteral("dd/MM");
    default:
      break;
  }
  QString pattern = locale.dateFormat(QLocale::ShortFormat);
  pattern.remove(QRegularExpression(QStringLiteral("[^dM]*y+[^dM]*")));
  return pattern.isEmpty() ? QStringLiteral("M/d") : pattern;
}

QString formatTimeAgo(const QDateTime& time, const AgeTexts& texts, const QLocale& locale,
                      const QDateTime& now) {
  const Elapsed e = elapsedBetween(time, now);
  if (e.minutes < 1) return texts.justNowInSentence();
  if (e.minutes < 60) return texts.minutesAgo(e.minutes);
  if (e.hours < 24) return texts.hoursAgo(e.hours);
  if (e.days < 7) return texts.daysAgo(e.days);
  return locale.toString(time.toLocalTime().date(), monthDayPattern(locale));
}

QString formatEpochDate(qint64 seconds, const QString& fallback) {
  if (seconds == 0) return fallback;
  const QDate date = QDateTime::fromSecsSinceEpoch(seconds).toLocalTime().date();
  return QStringLiteral("%1-%2-%3")
      .arg(date.year())
      .arg(date.month(), 2, 10, QLatin1Char('0'))
      .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString oneLine(const QString& text) { return shownName(text); }

QString wrappablePath(const QString& path) {
  QString text = oneLine(path);
  text.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
  return text;
}

QString fileName(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

}  // namespace zt::app
