#pragma once

#include <QString>
#include <functional>

namespace zt::app {

enum class LogLevel { Debug, Info, Warning, Error };

// The application's log: one entry per call, with a level, the tag of the caller
// ("Cleaner", "Startup", ...) and the message. Entries below the configured level are
// dropped; the rest go to the installed writer, by default Qt's message output.
// Called on the event loop.
class Log {
 public:
  using Writer = std::function<void(LogLevel level, const QString& tag, const QString& message)>;

  static void debug(const QString& message, const QString& tag = {});
  static void info(const QString& message, const QString& tag = {});
  static void warning(const QString& message, const QString& tag = {});
  static void error(const QString& message, const QString& tag = {});
  static void write(LogLevel level, const QString& message, const QString& tag);

  // Info unless changed; debug when debug logging is on.
  static LogLevel level();
  static void setLevel(LogLevel level);

  // Replaces where entries go; an empty writer restores Qt's message output.
  static void setWriter(Writer writer);
};

// The level in capitals, as log lines show it: "DEBUG", "INFO", "WARNING", "ERROR".
QString logLevelName(LogLevel level);

}  // namespace zt::app
