#include "platform/system_log.h"

#include <syslog.h>

#include <string>

namespace zt::platform {
namespace {

class Syslog final : public SystemLog {
 public:
  explicit Syslog(const char* subsystem) { openlog(subsystem, LOG_PID, LOG_USER); }

  void write(LogLevel level, std::string_view message) override {
    const std::string text(message);
    syslog(priority(level), "%s", text.c_str());
  }

 private:
  static int priority(LogLevel level) {
    switch (level) {
      case LogLevel::Trace:
      case LogLevel::Debug:
        return LOG_DEBUG;
      case LogLevel::Info:
        return LOG_INFO;
      case LogLevel::Warning:
        return LOG_WARNING;
      case LogLevel::Error:
        return LOG_ERR;
    }
    return LOG_INFO;
  }
};

}  // namespace

std::unique_ptr<SystemLog> open_system_log(const char* subsystem) {
  return std::make_unique<Syslog>(subsystem);
}

}  // namespace zt::platform
