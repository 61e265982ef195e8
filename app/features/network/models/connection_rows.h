#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "bridge/records.h"
#include "shared/utils/endpoint_text.h"

namespace zt::app::network {

// The connections the filters keep, in the core's order: the process name contains the
// process filter (case-insensitive); protocol and state equal theirs exactly; an empty
// filter keeps everything.
QList<ActiveConnectionData> filterConnections(const QList<ActiveConnectionData>& connections,
                                              const QString& process, const QString& protocol,
                                              const QString& state);

// The table's columns, in order.
enum class ConnectionColumn { process, protocol, localAddress, remoteAddress, location, state };
inline constexpr int kConnectionColumnCount = 6;

// The rows sorted by one column, text compared by UTF-16 code units; `location` gives the
// location label of a remote address (empty when unknown).
QList<ActiveConnectionData> sortConnections(QList<ActiveConnectionData> rows,
                                            ConnectionColumn column, bool ascending,
                                            const std::function<QString(const QString&)>& location);

// "addr:port", or the address alone when the port is 0; the remote one reads "-" when empty.
QString localEndpointText(const ActiveConnectionData& connection);
QString remoteEndpointText(const ActiveConnectionData& connection);
// The same in two parts, the address and ":port" (empty when the port is 0).
EndpointParts localEndpointParts(const ActiveConnectionData& connection);
EndpointParts remoteEndpointParts(const ActiveConnectionData& connection);

// The remote addresses worth locating, in order: neither empty nor "*".
QStringList remoteAddresses(const QList<ActiveConnectionData>& connections);

}  // namespace zt::app::network
