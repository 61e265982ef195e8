#pragma once

#include <QList>
#include <optional>

#include "features/network/models/connection_facts.h"

namespace zt::app::network {

// The overview's readings, taken once each time the overview is shown: the interfaces and
// the connection facts, each absent until read.
struct OverviewState {
  std::optional<QList<NetworkInterfaceEntry>> interfaces;
  std::optional<ConnectionFacts> facts;
  bool isLoadingFacts = false;
};

}  // namespace zt::app::network
