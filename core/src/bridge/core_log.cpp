#include "bridge/core_log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include "platform/system_log.h"

namespace zt::bridge {
namespace {

constexpr const char* kSubsystem = "zelmor_tarvo_core";

struct RouteState {
  std::mutex lock;
  std::unique_ptr<platform::SystemLog> route;
};
RouteState& routing() {
  static RouteState* instance = new RouteState();  // kept until the process ends
  return *instance;
}

}  // namespace

bool install_log_route() {
  std::lock_guard lock(routing().lock);
  if (routing().route) return false;
  routing().route = platform::open_system_log(kSubsystem);
  return true;
}

void log_warning(std::string_view message) {
  std::lock_guard lock(routing().lock);
  if (auto& route = routing().route) {
    route->write(platform::LogLevel::Warning, message);
  } else {
    const std::string line = "WARN zelmor_tarvo_core: " + std::string(message) + "\n";
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
  }
}

void log_debug(std::string_view message) {
  std::lock_guard lock(routing().lock);
  if (auto& route = routing().route) route->write(platform::LogLevel::Debug, message);
}

}  // namespace zt::bridge
