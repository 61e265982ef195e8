#include "wifi/wifi_records.h"

#include <QVariantMap>
#include <algorithm>

namespace zt::host {

QString networkSecurityString(const QSet<int>& supported) {
  using namespace security;
  const auto has = [&](int kind) { return supported.contains(kind); };
  if (has(kWpa3Personal) && has(kWpa2Personal)) return QStringLiteral("WPA2/WPA3");
  if (has(kWpa3Personal)) return QStringLiteral("WPA3 Personal");
  if (has(kWpa3Enterprise)) return QStringLiteral("WPA3 Enterprise");
  if (has(kWpa2Enterprise)) return QStringLiteral("WPA2 Enterprise");
  if (has(kWpa2Personal)) return QStringLiteral("WPA2 Personal");
  if (has(kWpaEnterprise)) return QStringLiteral("WPA Enterprise");
  if (has(kWpaPersonal)) return QStringLiteral("WPA Personal");
  if (has(kDynamicWep) || has(kWep)) return QStringLiteral("WEP");
  if (has(kNone)) return QStringLiteral("Open");
  return QStringLiteral("Unknown");
}

QString interfaceSecurityString(int value) {
  static const char* const kLabels[] = {
      "Open",          "WEP",           "WPA Personal",    "WPA/WPA2",        "WPA2 Personal",
      "Personal",      "Dynamic WEP",   "WPA Enterprise",  "WPA/WPA2 Ent.",   "WPA2 Enterprise",
      "Enterprise",    "WPA3 Personal", "WPA3 Enterprise", "WPA3 Transition", "OWE",
      "OWE Transition"};
  if (value < 0 || value >= static_cast<int>(std::size(kLabels))) return QStringLiteral("Unknown");
  return QString::fromLatin1(kLabels[value]);
}

int bandCode(WifiBand band) {
  switch (band) {
    case WifiBand::Band5GHz:
      return 1;
    case WifiBand::Band6GHz:
      return 2;
    case WifiBand::Other:
      break;
  }
  return 0;
}

QVariantList buildScanList(const QList<WifiNetworkRecord>& networks,
                           const std::optional<QString>& currentBssid) {
  const QString current = currentBssid ? currentBssid->toLower() : QString();
  QVariantList list;
  for (const WifiNetworkRecord& network : networks) {
    // A hidden network has no name to show or to join by: it is not one of the list.
    if (!network.ssid || network.ssid->isEmpty()) continue;
    const bool isCurrent = !current.isEmpty() && network.bssid && !network.bssid->isEmpty() &&
                           network.bssid->toLower() == current;
    list.append(
        QVariantMap{{QStringLiteral("ssid"), network.ssid.value_or(QString())},
                    {QStringLiteral("bssid"), network.bssid.value_or(QString())},
                    {QStringLiteral("channel"), network.channel.value_or(0)},
                    {QStringLiteral("band"), bandCode(network.band)},
                    {QStringLiteral("rssi_dbm"), network.rssiDbm},
                    {QStringLiteral("security"), networkSecurityString(network.supportedSecurity)},
                    {QStringLiteral("is_current"), isCurrent}});
  }
  const auto rssiOf = [](const QVariant& entry) {
    const QVariant rssi = entry.toMap().value(QStringLiteral("rssi_dbm"));
    return rssi.metaType().id() == QMetaType::Int ? rssi.toInt() : -100;
  };
  std::stable_sort(list.begin(), list.end(),
                   [&](const QVariant& a, const QVariant& b) { return rssiOf(a) > rssiOf(b); });
  return list;
}

int currentRssi(const WifiInterfaceRecord& interface) {
  if (interface.rssiDbm != 0) return interface.rssiDbm;
  if (!interface.bssid || interface.bssid->isEmpty()) return 0;
  const QString address = interface.bssid->toLower();
  for (const WifiNetworkRecord& network : interface.cachedScan) {
    if (network.bssid && network.bssid->toLower() == address && network.rssiDbm != 0) {
      return network.rssiDbm;
    }
  }
  return 0;
}

QVariant buildInfoMap(const WifiInterfaceRecord& interface) {
  if (!interface.ssid || interface.ssid->isEmpty()) return QVariant();
  return QVariantMap{{QStringLiteral("ssid"), *interface.ssid},
                     {QStringLiteral("bssid"), interface.bssid.value_or(QString())},
                     {QStringLiteral("security"), interfaceSecurityString(interface.security)},
                     {QStringLiteral("channel"), interface.channel.value_or(0)},
                     {QStringLiteral("band"), bandCode(interface.band)},
                     {QStringLiteral("rssi_dbm"), currentRssi(interface)},
                     {QStringLiteral("noise_dbm"), interface.noiseDbm},
                     {QStringLiteral("tx_rate_mbps"), interface.txRateMbps}};
}

}  // namespace zt::host
