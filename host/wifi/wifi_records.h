#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <optional>

namespace zt::host {

enum class WifiBand { Other, Band5GHz, Band6GHz };

// Security kinds by the numeric values of the wireless framework's security enumeration.
namespace security {
inline constexpr int kNone = 0, kWep = 1, kWpaPersonal = 2, kWpaPersonalMixed = 3,
                     kWpa2Personal = 4, kPersonal = 5, kDynamicWep = 6, kWpaEnterprise = 7,
                     kWpaEnterpriseMixed = 8, kWpa2Enterprise = 9, kEnterprise = 10,
                     kWpa3Personal = 11, kWpa3Enterprise = 12, kWpa3Transition = 13, kOwe = 14,
                     kOweTransition = 15, kUnknown = -1;
}

// One network of a scan, as a platform source reports it.
struct WifiNetworkRecord {
  std::optional<QString> ssid;
  std::optional<QString> bssid;
  std::optional<int> channel;
  WifiBand band = WifiBand::Other;
  int rssiDbm = 0;
  QSet<int> supportedSecurity;
};

// The default Wi-Fi interface and its current association.
struct WifiInterfaceRecord {
  std::optional<QString> ssid;  // absent or empty: not associated
  std::optional<QString> bssid;
  int security = security::kUnknown;
  std::optional<int> channel;
  WifiBand band = WifiBand::Other;
  int rssiDbm = 0;
  int noiseDbm = 0;
  double txRateMbps = 0;
  QList<WifiNetworkRecord> cachedScan;
};

QString networkSecurityString(const QSet<int>& supported);
QString interfaceSecurityString(int value);
int bandCode(WifiBand band);

// The scan answer, strongest first (stable): a hidden network with an empty name, `is_current`
// when the address equals the interface's address without regard to letter case.
QVariantList buildScanList(const QList<WifiNetworkRecord>& networks,
                           const std::optional<QString>& currentBssid);

// The interface's signal, or the first cached scan entry of the same address with a
// signal, or 0.
int currentRssi(const WifiInterfaceRecord& interface);

// The info answer, or null when the interface is not associated.
QVariant buildInfoMap(const WifiInterfaceRecord& interface);

}  // namespace zt::host
