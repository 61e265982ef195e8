#include "features/network/state/connection_rows_model.h"

#include "features/network/models/connection_rows.h"
#include "l10n/app_localizations.h"
#include "shared/utils/shown_name.h"

namespace zt::app::network {

ConnectionRow connectionRow(const ActiveConnectionData& connection, const GeoIpState& locations,
                            const AppLocalizations& l10n) {
  ConnectionRow row;
  row.owned = !connection.process().isEmpty();
  row.process = row.owned ? shownName(connection.process()) : l10n.network_notOwnedByYou();
  row.pid = QStringLiteral("PID: ") +
            (connection.pid() >= 1 ? QString::number(connection.pid()) : QStringLiteral("-"));
  row.protocol = connection.protocol();
  const EndpointParts localParts = localEndpointParts(connection);
  const EndpointParts remoteParts = remoteEndpointParts(connection);
  row.local = localParts.text();
  row.remote = remoteParts.text();
  row.localPieces = localParts.pieces();
  row.remotePieces = remoteParts.pieces();
  row.key = row.protocol + QLatin1Char('|') + row.local + QLatin1Char('|') + row.remote +
            QLatin1Char('|') + QString::number(connection.pid());
  const QString& remote = connection.remoteAddress();
  if (isPrivateIp(remote)) {
    row.location = l10n.network_locationLocal();
    row.locationKind = 1;
  } else if (const auto found = locations.cache.constFind(remote);
             found == locations.cache.constEnd()) {
    const bool failed = locations.failed.contains(remote);
    row.location = failed ? QStringLiteral("\u2014") : QStringLiteral("...");
    row.locationKind = failed ? 3 : 2;
    if (failed) row.locationTooltip = l10n.network_locationFailed();
  } else if (!found->locationLabel().isEmpty()) {
    row.location = found->locationLabel();
    row.locationTooltip = l10n.network_geoTooltip(found->country, found->isp, found->org);
  } else {
    row.location = l10n.common_unknown();
    row.locationKind = 3;
  }
  row.state = connection.state();
  row.established = connection.state() == QLatin1String("ESTABLISHED");
  return row;
}

int ConnectionRowsModel::rowCount(const QModelIndex& parent) const {
  return countOf(rows_.size(), parent);
}

QVariant ConnectionRowsModel::data(const QModelIndex& index, int role) const {
  const ConnectionRow* row = rowAt(rows_, index);
  if (!row) return {};
  switch (role) {
    case ProcessRole:
      return row->process;
    case OwnedRole:
      return row->owned;
    case PidRole:
      return row->pid;
    case ProtocolRole:
      return row->protocol;
    case LocalRole:
      return row->local;
    case RemoteRole:
      return row->remote;
    case LocalPiecesRole:
      return row->localPieces;
    case RemotePiecesRole:
      return row->remotePieces;
    case LocationRole:
      return row->location;
    case LocationKindRole:
      return row->locationKind;
    case LocationTooltipRole:
      return row->locationTooltip;
    case StateRole:
      return row->state;
    case EstablishedRole:
      return row->established;
    default:
      return {};
  }
}

QHash<int, QByteArray> ConnectionRowsModel::roleNames() const {
  return {{ProcessRole, "process"},
          {OwnedRole, "owned"},
          {PidRole, "pid"},
          {ProtocolRole, "protocol"},
          {LocalRole, "local"},
          {RemoteRole, "remote"},
          {LocalPiecesRole, "localPieces"},
          {RemotePiecesRole, "remotePieces"},
          {LocationRole, "location"},
          {LocationKindRole, "locationKind"},
          {LocationTooltipRole, "locationTooltip"},
          {StateRole, "state"},
          {EstablishedRole, "established"}};
}

void ConnectionRowsModel::setRows(QList<ConnectionRow> rows) {
  const bool countChanges = rows.size() != rows_.size();
  replaceRows(rows_, std::move(rows));
  if (countChanges) emit countChanged();
}

}  // namespace zt::app::network
