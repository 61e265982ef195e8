#include "core/log/log.h"

#include <QDebug>

#include "core/log/log_format.h"

namespace zt::app {
namespace {

struct LogState {
  LogLevel level = LogLevel::Info;
  Log::Writer writer;
};

LogState& state() {
  static LogState instance;
  return instance;
}

// Before the log service starts (and in tests): on the console, escaped as in the log file.
void writeToQtOutput(LogLevel level, const QString& tag, const QString& raw) {
  const QString message = escapeControlCharacters(raw);
  const QString line =
      tag.isEmpty() ? message : QLatin1Char('[') + tag + QStringLiteral("] ") + message;
  switch (level) {
    case LogLevel::Debug:
      qDebug().noquote() << line;
      break;
    case LogLevel::Info:
      qInfo().noquote() << line;
      break;
    case LogLevel::Warning:
      qWarning().noquote() << line;
      break;
    case LogLevel::Error:
      qCritical().noquote() << line;
      break;
  }
}

}  // namespace

void Log::debug(const QString& message, const QString& tag) {
  write(LogLevel::Debug, message, tag);
}
void Log::info(const QString& message, const QString& tag) { write(LogLevel::Info, message, tag); }
void Log::warning(const QString& message, const QString& tag) {
  write(LogLevel::Warning, message, tag);
}
void Log::error(const QString& message, const QString& tag) {
  write(LogLevel::Error, message, tag);
}

void Log::write(LogLevel level, const QString& message, const QString& tag) {
  if (level < state().level) return;
  if (state().writer) {
    state().writer(level, tag, message);
  } else {
    writeToQtOutput(level, tag, message);
  }
}

LogLevel Log::level() { return state().level; }
void Log::setLevel(LogLevel level) { state().level = level; }
void Log::setWriter(Writer writer) { state().writer = std::move(writer); }

QString logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return QStringLiteral("DEBUG");
    case LogLevel::Info:
      return QStringLiteral("INFO");
    case LogLevel::Warning:
      return QStringLiteral("WARNING");
    case LogLevel::Error:
      return QStringLiteral("ERROR");
  }
  return {};
}

}  // namespace zt::app
