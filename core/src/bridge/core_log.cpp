#include "bridge/core_log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include "platform/system_log.h"

namespace zt::bridge {
namespace {

constexpr const char* kSubsystem = "zelmor_tarvo_core";

std::mutex routeLock;
std::unique_ptr<platform::SystemLog> route;

}  // namespace

bool installLogRoute() {
  std::lock_guard lock(routeLock);
  if (route) return false;
  route = platform::openSystemLog(kSubsystem);
  return true;
}

void logWarning(std::string_view message) {
  std::lock_guard lock(routeLock);
  if (route) {
    route->write(platform::LogLevel::Warning, message);
  } else {
    const std::string line = "WARN zelmor_tarvo_core: " + std::string(message) + "\n";
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
  }
}

void logDebug(std::string_view message) {
  std::lock_guard lock(routeLock);
  if (route) route->write(platform::LogLevel::Debug, message);
}

}  // namespace zt::bridge
