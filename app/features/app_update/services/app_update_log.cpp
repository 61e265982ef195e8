#include "features/app_update/services/app_update_log.h"

#include "core/log/log.h"

namespace zt::app {

void logAppUpdate(kit::UpdateLogLevel level, const QString& message, const QString& tag) {
  switch (level) {
    case kit::UpdateLogLevel::error:
      Log::error(message, tag);
      return;
    case kit::UpdateLogLevel::warning:
      Log::warning(message, tag);
      return;
    case kit::UpdateLogLevel::info:
      Log::info(message, tag);
      return;
    case kit::UpdateLogLevel::debug:
      break;
  }
  Log::debug(message, tag);
}

}  // namespace zt::app
