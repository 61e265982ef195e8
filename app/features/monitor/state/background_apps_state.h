#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "features/monitor/models/background_app.h"

namespace zt::app::monitor {

// The applications without a visible window, largest memory first; a failed refresh keeps
// the list and holds its error's text (never shown). `unavailable`: the host cannot tell
// here which applications run without a window, so there is no list; `sessionUnknown`: that
// is because this application's login session could not be identified.
struct BackgroundAppsState {
  QList<BackgroundApp> apps;
  bool isLoading = false;
  std::optional<QString> error;
  bool unavailable = false;
  bool sessionUnknown = false;

  qint64 totalMemoryBytes() const {
    qint64 total = 0;
    for (const BackgroundApp& app : apps) total += app.memoryBytes;
    return total;
  }
};

}  // namespace zt::app::monitor
