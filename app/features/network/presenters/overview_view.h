#pragma once

#include <QList>
#include <QString>

#include "features/network/presenters/network_rows.h"
#include "features/network/state/overview_state.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::network {

// The overview's interface and connection cards.
struct NetworkOverviewView {
  Q_GADGET
  QML_VALUE_TYPE(networkOverviewView)
  Q_PROPERTY(QList<zt::app::network::NetworkValueRow> interfaces MEMBER interfaces)
  Q_PROPERTY(bool loadingFacts MEMBER loadingFacts)
  Q_PROPERTY(QList<zt::app::network::NetworkValueRow> connection MEMBER connection)

 public:
  QList<NetworkValueRow> interfaces;  // name, addresses joined by ", "
  bool loadingFacts = false;
  QList<NetworkValueRow> connection;
  bool operator==(const NetworkOverviewView&) const = default;
};

NetworkOverviewView networkOverviewView(const OverviewState& state, const AppLocalizations& l10n);

// Two columns from 948 points of width on.
bool overviewTwoColumns(double width);

}  // namespace zt::app::network
