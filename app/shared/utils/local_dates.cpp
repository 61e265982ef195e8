#include "shared/utils/local_dates.h"

#include <unicode/dtptngen.h>
#include <unicode/locid.h>

#include <QHash>
#include <QMutex>
#include <memory>

namespace zt::app {
namespace {

// The run of one pattern letter starting at `at`.
qsizetype runLength(const QString& pattern, qsizetype at) {
  qsizetype end = at;
  while (end < pattern.size() && pattern.at(end) == pattern.at(at)) ++end;
  return end - at;
}

// QLocale's format letters for one run of ICU's: the fields the skeletons below ask for.
QString qtField(QChar letter, qsizetype count) {
  switch (letter.unicode()) {
    case 'E':
    case 'c':
    case 'e':
      return count >= 4 ? QStringLiteral("dddd") : QStringLiteral("ddd");
    case 'L':
      return QString(count, u'M');
    case 'a':
    case 'b':
    case 'B':
      return QStringLiteral("AP");
    case 'y':
      return count == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
    case 'k':
      return QString(count, u'H');
    case 'K':
      return QString(count, u'h');
    default:
      return QString(count, letter);
  }
}

// Both syntaxes quote literal text in single quotes ('' for a quote itself); letters outside
// quotes are fields.
QString qtFormatOf(const QString& icuPattern) {
  QString format;
  bool quoted = false;
  for (qsizetype at = 0; at < icuPattern.size();) {
    const QChar c = icuPattern.at(at);
    if (c == u'\'') {
      quoted = !quoted;
      format += c;
      ++at;
    } else if (!quoted && c.isLetter() && c.unicode() < 128) {
      const qsizetype count = runLength(icuPattern, at);
      format += qtField(c, count);
      at += count;
    } else {
      format += c;
      ++at;
    }
  }
  return format;
}

QString bestPattern(const QString& localeName, const QString& skeleton) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(icu::Locale(localeName.toUtf8().constData()),
                                                    status));
  if (U_FAILURE(status)) return {};
  const icu::UnicodeString skeletonText(reinterpret_cast<const UChar*>(skeleton.utf16()),
                                        static_cast<int32_t>(skeleton.size()));
  const icu::UnicodeString pattern = generator->getBestPattern(skeletonText, status);
  if (U_FAILURE(status)) return {};
  return QString(reinterpret_cast<const QChar*>(pattern.getBuffer()), pattern.length());
}

}  // namespace

QString localDatePattern(const QLocale& locale, const QString& skeleton, const QString& fallback) {
  static QMutex mutex;
  static QHash<QString, QString> patterns;
  const QString key = locale.name() + u'|' + skeleton;
  QMutexLocker lock(&mutex);
  if (const auto found = patterns.constFind(key); found != patterns.constEnd()) return *found;
  const QString icuPattern = bestPattern(locale.name(), skeleton);
  const QString format = icuPattern.isEmpty() ? fallback : qtFormatOf(icuPattern);
  patterns.insert(key, format);
  return format;
}

QString shortMonthDay(const QDate& date, const QLocale& locale) {
  return locale.toString(date,
                         localDatePattern(locale, QStringLiteral("MMMd"), QStringLiteral("d MMM")));
}

QString shortMonthDayYear(const QDate& date, const QLocale& locale) {
  return locale.toString(
      date, localDatePattern(locale, QStringLiteral("yMMMd"), QStringLiteral("d MMM yyyy")));
}

QString weekdayMonthDay(const QDate& date, const QLocale& locale) {
  return locale.toString(
      date, localDatePattern(locale, QStringLiteral("MMMEd"), QStringLiteral("ddd d MMM")));
}

QString weekdayMonthDayTime(const QDateTime& at, const QLocale& locale) {
  // The time is on the 24-hour clock whatever the locale's own hour cycle.
  const QString time = locale.toString(
      at.time(), localDatePattern(locale, QStringLiteral("Hm"), QStringLiteral("HH:mm")));
  return weekdayMonthDay(at.date(), locale) + QLatin1Char(' ') + time;
}

}  // namespace zt::app
