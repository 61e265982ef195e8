#include "core/log/log_format.h"

#include <QRegularExpression>
#include <algorithm>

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

bool isControlCharacter(char16_t c) {
  return c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029;
}

QString escapeOf(char16_t code, ControlEscape style) {
  if (style == ControlEscape::shortest && code < 0x100) {
    return QStringLiteral("\\x") + QString::number(code, 16).rightJustified(2, u'0');
  }
  return QStringLiteral("\\u") + QString::number(code, 16).rightJustified(4, u'0');
}

}  // namespace

QString escapeControlCharacters(const QString& text, ControlEscape style) {
  if (std::none_of(text.cbegin(), text.cend(),
                   [](QChar c) { return isControlCharacter(c.unicode()); })) {
    return text;
  }
  QString escaped;
  escaped.reserve(text.size() + 8);
  for (const QChar c : text) {
    const char16_t code = c.unicode();
    if (code == u'\n') {
      escaped += QStringLiteral("\\n");
    } else if (code == u'\r') {
      escaped += QStringLiteral("\\r");
    } else if (code == u'\t') {
      escaped += QStringLiteral("\\t");
    } else if (isControlCharacter(code)) {
      escaped += escapeOf(code, style);
    } else {
      escaped += c;
    }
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
