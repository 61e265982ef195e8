#include "core/log/log_format.h"

#include <QRegularExpression>
#include <algorithm>

#include "services/shown_name.h"

namespace zt::app {

QString redactPersonalData(const QString& message) {
  static const QRegularExpression token(
      QStringLiteral(R"(eyJ[A-Za-z0-9_-]+\.eyJ[A-Za-z0-9_-]+\.[A-Za-z0-9_-]+)"));
  static const QRegularExpression email(
      QStringLiteral(R"([a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,})"));
  QString result = message;
  result.replace(token, QStringLiteral("[JWT_REDACTED]"));
  result.replace(email, QStringLiteral("[EMAIL_REDACTED]"));
  return result;
}

namespace {

QString unicodeEscapeOf(uint c) {
  switch (c) {
    case u'\n':
      return QStringLiteral("\\n");
    case u'\r':
      return QStringLiteral("\\r");
    case u'\t':
      return QStringLiteral("\\t");
    default:
      break;
  }
  if (c <= 0xffff) return QStringLiteral("\\u") + QString::number(c, 16).rightJustified(4, u'0');
  return QStringLiteral("\\U") + QString::number(c, 16).rightJustified(8, u'0');
}

}  // namespace

QString escapeControlCharacters(const QString& text, ControlEscape style) {
  if (style == ControlEscape::shortest) return kit::shownName(text);
  const QList<uint> codePoints = text.toUcs4();
  if (std::none_of(codePoints.cbegin(), codePoints.cend(), kit::hidesWhenShown)) return text;
  QString escaped;
  escaped.reserve(text.size() + 8);
  for (const uint c : codePoints) {
    const char32_t code = c;
    escaped += kit::hidesWhenShown(code) ? unicodeEscapeOf(c) : QString::fromUcs4(&code, 1);
  }
  return escaped;
}

QString paddedLevelWord(LogLevel level) { return logLevelName(level).leftJustified(5); }

QString tagPart(const QString& tag) {
  return tag.isEmpty() ? QString() : QLatin1Char('[') + tag + QStringLiteral("] ");
}

QString logFileName(const QDate& day) {
  return QStringLiteral("zelmor_tarvo_") + day.toString(QStringLiteral("yyyy-MM-dd")) +
         QStringLiteral(".log");
}

QString logFileLine(const QDateTime& when, LogLevel level, const QString& tag,
                    const QString& message) {
  return when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QStringLiteral(" [") +
         paddedLevelWord(level) + QStringLiteral("] ") + tagPart(tag) + message + QLatin1Char('\n');
}

}  // namespace zt::app
