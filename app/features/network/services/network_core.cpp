#include "features/network/services/network_core.h"

#include "bridge/api.h"

namespace zt::app::network {

QFuture<QList<ActiveConnectionData>> BridgeNetworkCore::activeConnections() {
  return api::getActiveConnections();
}

QFuture<DnsConfigData> BridgeNetworkCore::dnsConfig() { return api::getDnsConfig(); }

QFuture<QList<DnsRecordData>> BridgeNetworkCore::dnsLookup(const QString& name,
                                                           const QString& recordType) {
  return api::dnsLookup(name, recordType);
}

QFuture<QList<TracerouteHopData>> BridgeNetworkCore::traceroute(const QString& target) {
  return api::runTraceroute(target);
}

QFuture<std::optional<WifiInfoData>> BridgeNetworkCore::wifiInfo() { return api::getWifiInfo(); }

QFuture<QList<WifiNetworkData>> BridgeNetworkCore::nearbyNetworks() {
  return api::scanNearbyNetworks();
}

QFuture<QList<NetworkDeviceData>> BridgeNetworkCore::scanDevices(const QString& range) {
  return api::scanNetworkDevices(range);
}

QFuture<PortScanResultData> BridgeNetworkCore::scanPorts(const QString& target,
                                                         const QList<quint16>& ports,
                                                         quint32 timeoutMs) {
  return api::scanPorts(target, ports, timeoutMs);
}

}  // namespace zt::app::network
