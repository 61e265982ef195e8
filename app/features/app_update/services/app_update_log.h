#pragma once

#include "app_update/update_log.h"

namespace zt::app {

// The update code's log sink: its levels onto the application's log.
void logAppUpdate(kit::UpdateLogLevel level, const QString& message, const QString& tag);

}  // namespace zt::app
