// init_app: the core's start-up, run once per process right after the handshake (a
// second call is harmless: the log route stays and one more failure hook is chained).

#include "bridge/core_log.h"
#include "bridge/failure_report.h"
#include "platform/environment.h"
#include "zt_bridge/operation_handlers.h"

namespace zt::operations {
namespace {
constexpr const char* kTraceSwitch = "ZELMOR_TARVO_BACKTRACE";
}

void init_app() {
  bridge::install_log_route();
  if (auto setting = platform::environment_value(kTraceSwitch)) {
    bridge::set_failure_traces_wanted(!setting->empty() && *setting != "0");
    bridge::log_debug(std::string("failure stack traces: the environment already holds ") +
                      kTraceSwitch + "=" + *setting);
  } else {
    bridge::set_failure_traces_wanted(true);
  }
  bridge::install_failure_hook();
}

}  // namespace zt::operations
