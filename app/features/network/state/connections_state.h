#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "bridge/records.h"

namespace zt::app::network {

// The Connections tab: the core's last list, the filters and whether the 5-second refresh
// runs. `loaded` once a refresh has answered; `missingTool` names the program without which
// the sockets cannot be read (the last refresh said so).
struct ConnectionsState {
  QList<ActiveConnectionData> connections;
  bool isLoading = false;
  bool loaded = false;
  std::optional<QString> error;
  std::optional<QString> missingTool;
  QString filterProcess;
  QString filterProtocol;
  QString filterState;
  bool isPolling = false;

  QList<ActiveConnectionData> filteredConnections() const;
};

}  // namespace zt::app::network
