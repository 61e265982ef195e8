#pragma once

#include <QFuture>
#include <QList>
#include <optional>

#include "bridge/records.h"

namespace zt::app::network {

// What the network page asks of the core. The production form goes through the bridge
// client; tests hand in a fake. Each call may throw at once when the core is not loaded.
class NetworkCore {
 public:
  virtual ~NetworkCore() = default;
  // Fails with MissingToolData when no tool that lists the sockets is installed.
  virtual QFuture<QList<ActiveConnectionData>> activeConnections() = 0;
  virtual QFuture<DnsConfigData> dnsConfig() = 0;
  // A lookup or trace whose system tool is not installed fails with MissingToolData.
  virtual QFuture<QList<DnsRecordData>> dnsLookup(const QString& name,
                                                  const QString& recordType) = 0;
  // At most 30 hops, fixed by the client.
  virtual QFuture<QList<TracerouteHopData>> traceroute(const QString& target) = 0;
  virtual QFuture<std::optional<WifiInfoData>> wifiInfo() = 0;
  virtual QFuture<QList<WifiNetworkData>> nearbyNetworks() = 0;
  virtual QFuture<QList<NetworkDeviceData>> scanDevices(const QString& range) = 0;
  // The client sends the concurrency 100 itself.
  virtual QFuture<PortScanResultData> scanPorts(const QString& target, const QList<quint16>& ports,
                                                quint32 timeoutMs) = 0;
};

class BridgeNetworkCore : public NetworkCore {
 public:
  QFuture<QList<ActiveConnectionData>> activeConnections() override;
  QFuture<DnsConfigData> dnsConfig() override;
  QFuture<QList<DnsRecordData>> dnsLookup(const QString& name, const QString& recordType) override;
  QFuture<QList<TracerouteHopData>> traceroute(const QString& target) override;
  QFuture<std::optional<WifiInfoData>> wifiInfo() override;
  QFuture<QList<WifiNetworkData>> nearbyNetworks() override;
  QFuture<QList<NetworkDeviceData>> scanDevices(const QString& range) override;
  QFuture<PortScanResultData> scanPorts(const QString& target, const QList<quint16>& ports,
                                        quint32 timeoutMs) override;
};

}  // namespace zt::app::network
