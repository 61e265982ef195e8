#pragma once

#include <QList>
#include <QString>

#include "features/network/presenters/network_rows.h"
#include "features/network/presenters/table_header.h"
#include "features/network/state/connections_state.h"

namespace zt::app {
class AppLocalizations;
// Without its values: moc reads this header (see features/tools/models/platform_kind.h).
enum class TarvoPlatform;
TarvoPlatform currentPlatform();
}  // namespace zt::app

namespace zt::app::network {

// The Connections tab: the toolbar, the error, and either the table (its rows are the
// scope's list model) or the empty view.
struct ConnectionsView {
  Q_GADGET
  QML_VALUE_TYPE(connectionsView)
  Q_PROPERTY(QString protocol MEMBER protocol)
  Q_PROPERTY(QList<zt::app::network::NetworkChoice> protocols MEMBER protocols)
  Q_PROPERTY(QString state MEMBER state)
  Q_PROPERTY(QList<zt::app::network::NetworkChoice> states MEMBER states)
  Q_PROPERTY(bool polling MEMBER polling)
  Q_PROPERTY(QString count MEMBER count)
  Q_PROPERTY(QString pollTooltip MEMBER pollTooltip)
  Q_PROPERTY(int pollIcon MEMBER pollIcon)
  Q_PROPERTY(QString error MEMBER error)
  Q_PROPERTY(bool showTable MEMBER showTable)
  Q_PROPERTY(QString emptyText MEMBER emptyText)
  Q_PROPERTY(QList<zt::app::network::NetworkColumnHeader> headers MEMBER headers)
  // The longest local and remote endpoints of the rows shown, which the address columns are
  // sized by (they are drawn in a monospace font).
  Q_PROPERTY(QString widestLocal MEMBER widestLocal)
  Q_PROPERTY(QString widestRemote MEMBER widestRemote)

 public:
  QString protocol;
  QList<NetworkChoice> protocols;
  QString state;
  QList<NetworkChoice> states;
  bool polling = false;
  QString count;
  QString pollTooltip;
  int pollIcon = 0;
  QString error;
  bool showTable = false;
  QString emptyText;
  QList<NetworkColumnHeader> headers;
  QString widestLocal;
  QString widestRemote;
  bool operator==(const ConnectionsView&) const = default;
};

ConnectionsView connectionsView(const ConnectionsState& state, int sortColumn, bool ascending,
                                const AppLocalizations& l10n,
                                TarvoPlatform platform = currentPlatform());

}  // namespace zt::app::network
