#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "bridge/records.h"

namespace zt::app::network {

// The Connections tab: the core's last list, the filters and whether the 5-second refresh
// runs.
struct ConnectionsState {
  QList<ActiveConnectionData> connections;
  bool isLoading = false;
  std::optional<QString> error;
  QString filterProcess;
  QString filterProtocol;
  QString filterState;
  bool isPolling = false;

  QList<ActiveConnectionData> filteredConnections() const;
};

}  // namespace zt::app::network
