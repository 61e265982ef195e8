#pragma once

#include <QString>
#include <QVariantMap>

#include "bridge/records.h"

namespace zt::app::network {

// Signal as a share of the bar: -90 dBm and below empty, -30 dBm and above full.
double rssiToPercent(int dbm);

// WEP, open or no security, and WPA without WPA2 or WPA3 are weak.
bool isWeakWifiSecurity(const QString& security);

// Secured as far as the list's icon goes: the text names WPA or WEP.
bool isSecuredWifi(const QString& security);

// The five signal classes from best to worst, and how many of the four bars they light.
enum class SignalClass { excellent, good, fair, weak, poor };
SignalClass signalClass(int dbm);
int signalBars(SignalClass signal);

// "2.4G", "5G", "6G" or "?" for the list; the card's "2.4 GHz" style, empty when unknown.
QString bandShortLabel(int band);
QString bandLongLabel(int band);

// The host channel's maps as records; a value of another type than expected throws
// std::runtime_error (the whole reading fails).
WifiInfoData wifiInfoFromMap(const QVariantMap& map);
WifiNetworkData wifiNetworkFromMap(const QVariantMap& map);

}  // namespace zt::app::network
