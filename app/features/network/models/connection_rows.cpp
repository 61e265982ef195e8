#include "features/network/models/connection_rows.h"

#include <algorithm>

#include "shared/utils/endpoint_text.h"

namespace zt::app::network {
namespace {

QString sortKey(const ActiveConnectionData& row, ConnectionColumn column,
                const std::function<QString(const QString&)>& location) {
  switch (column) {
    case ConnectionColumn::process:
      return row.process();
    case ConnectionColumn::protocol:
      return row.protocol();
    case ConnectionColumn::localAddress:
      return row.localAddress();
    case ConnectionColumn::remoteAddress:
      return row.remoteAddress();
    case ConnectionColumn::location:
      return location(row.remoteAddress());
    case ConnectionColumn::state:
      return row.state();
  }
  return {};
}

EndpointParts endpoint(const QString& address, quint16 port) {
  return port >= 1 ? endpointParts(address, port) : EndpointParts{address, {}};
}

}  // namespace

QList<ActiveConnectionData> filterConnections(const QList<ActiveConnectionData>& connections,
                                              const QString& process, const QString& protocol,
                                              const QString& state) {
  QList<ActiveConnectionData> kept;
  for (const auto& connection : connections) {
    if (!process.isEmpty() && !connection.process().toLower().contains(process.toLower())) continue;
    if (!protocol.isEmpty() && connection.protocol() != protocol) continue;
    if (!state.isEmpty() && connection.state() != state) continue;
    kept.append(connection);
  }
  return kept;
}

QList<ActiveConnectionData> sortConnections(
    QList<ActiveConnectionData> rows, ConnectionColumn column, bool ascending,
    const std::function<QString(const QString&)>& location) {
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
    const int order = QString::compare(sortKey(a, column, location), sortKey(b, column, location),
                                       Qt::CaseSensitive);
    return ascending ? order < 0 : order > 0;
  });
  return rows;
}

QString localEndpointText(const ActiveConnectionData& connection) {
  return localEndpointParts(connection).text();
}

QString remoteEndpointText(const ActiveConnectionData& connection) {
  return remoteEndpointParts(connection).text();
}

EndpointParts localEndpointParts(const ActiveConnectionData& connection) {
  return endpoint(connection.localAddress(), connection.localPort());
}

EndpointParts remoteEndpointParts(const ActiveConnectionData& connection) {
  if (connection.remotePort() >= 1)
    return endpoint(connection.remoteAddress(), connection.remotePort());
  return EndpointParts{
      connection.remoteAddress().isEmpty() ? QStringLiteral("-") : connection.remoteAddress(), {}};
}

QStringList remoteAddresses(const QList<ActiveConnectionData>& connections) {
  QStringList addresses;
  for (const auto& connection : connections) {
    const QString& remote = connection.remoteAddress();
    if (!remote.isEmpty() && remote != QLatin1String("*")) addresses.append(remote);
  }
  return addresses;
}

}  // namespace zt::app::network
