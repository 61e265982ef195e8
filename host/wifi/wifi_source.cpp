#include "wifi/wifi_source.h"

namespace zt::host {

QVariantList scanNetworks(WifiSource& source) {
  const auto interface = source.defaultInterface();
  if (!interface) return {};
  const auto networks = source.scan();
  if (!networks) return {};
  return buildScanList(*networks, interface->bssid);
}

QVariant getWifiInfo(WifiSource& source) {
  const auto interface = source.defaultInterface();
  if (!interface) return QVariant();
  return buildInfoMap(*interface);
}

}  // namespace zt::host
