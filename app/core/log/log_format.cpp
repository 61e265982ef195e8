#include "core/log/log_format.h"

#include <QRegularExpression>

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
