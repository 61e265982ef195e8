#pragma once

#include <memory>
#include <string_view>

namespace zt::platform {

enum class LogLevel { Trace, Debug, Info, Warning, Error };

// The operating system's log, under one fixed subsystem name.
class SystemLog {
 public:
  virtual ~SystemLog() = default;
  virtual void write(LogLevel level, std::string_view message) = 0;
};

std::unique_ptr<SystemLog> open_system_log(const char* subsystem);

}  // namespace zt::platform
