#include "features/network/presenters/connections_view.h"

#include "features/network/models/connection_rows.h"
#include "l10n/app_localizations.h"
#include "shared/utils/install_command.h"
#include "theme/zm_glyph.h"

namespace zt::app::network {

namespace {

// What the body says when no row is shown.
QString emptyConnectionsText(const ConnectionsState& state, const AppLocalizations& l10n) {
  if (!state.connections.isEmpty()) return l10n.network_noConnectionsMatch();
  if (state.missingTool || (state.error && !state.loaded))
    return l10n.network_connectionsUnreadable();
  return state.loaded ? l10n.network_noConnections() : l10n.network_loadingConnections();
}

}  // namespace

ConnectionsView connectionsView(const ConnectionsState& state, int sortColumn, bool ascending,
                                const AppLocalizations& l10n, TarvoPlatform platform) {
  ConnectionsView view;
  view.protocol = state.filterProtocol;
  view.protocols = {{QString(), l10n.network_protocolAll()},
                    {QStringLiteral("TCP"), QStringLiteral("TCP")},
                    {QStringLiteral("UDP"), QStringLiteral("UDP")}};
  view.state = state.filterState;
  view.states = {{QString(), l10n.network_allStates()}};
  for (const char* name : {"ESTABLISHED", "LISTEN", "CLOSE_WAIT", "TIME_WAIT"})
    view.states.append({QString::fromLatin1(name), QString::fromLatin1(name)});
  const auto filtered = state.filteredConnections();
  view.polling = state.isPolling;
  // No count of what could not be read.
  if (!state.missingTool)
    view.count = l10n.network_connectionCount(static_cast<int>(filtered.size()));
  view.pollTooltip =
      state.isPolling ? l10n.network_pauseAutoRefresh() : l10n.network_startAutoRefresh();
  view.pollIcon = state.isPolling ? kit::ZmGlyph::Square : kit::ZmGlyph::Timer;
  view.error = state.missingTool ? missingToolText(l10n, platform, *state.missingTool)
                                 : state.error.value_or(QString());
  view.showTable = !filtered.isEmpty() || (state.isLoading && !state.missingTool);
  view.emptyText = emptyConnectionsText(state, l10n);
  view.headers = columnHeaders(
      {l10n.network_process(), l10n.network_colProto(), l10n.network_localAddress(),
       l10n.network_remoteAddress(), l10n.network_colLocation(), l10n.network_state()},
      sortColumn, ascending);
  for (const ActiveConnectionData& connection : filtered) {
    const QString local = localEndpointText(connection);
    const QString remote = remoteEndpointText(connection);
    if (local.size() > view.widestLocal.size()) view.widestLocal = local;
    if (remote.size() > view.widestRemote.size()) view.widestRemote = remote;
  }
  return view;
}

}  // namespace zt::app::network
