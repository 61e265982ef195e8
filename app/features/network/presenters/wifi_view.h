#pragma once

#include <QList>
#include <QString>

#include "features/network/presenters/network_rows.h"
#include "features/network/state/wifi_state.h"

namespace zt::app {
class AppLocalizations;
// Without its values: moc reads this header (see features/tools/models/platform_kind.h).
enum class TarvoPlatform;
TarvoPlatform currentPlatform();
}  // namespace zt::app

namespace zt::app::network {

// One nearby network's row.
struct NearbyNetworkRow {
  Q_GADGET
  QML_VALUE_TYPE(nearbyNetworkRow)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(bool current MEMBER current)
  Q_PROPERTY(int bars MEMBER bars)
  Q_PROPERTY(QString channel MEMBER channel)
  Q_PROPERTY(QString channelShort MEMBER channelShort)
  Q_PROPERTY(QString band MEMBER band)
  Q_PROPERTY(QString signal MEMBER signal)
  Q_PROPERTY(double percent MEMBER percent)
  Q_PROPERTY(int securityIcon MEMBER securityIcon)
  Q_PROPERTY(bool weak MEMBER weak)
  Q_PROPERTY(QString security MEMBER security)

 public:
  QString name;
  bool current = false;
  int bars = 0;
  QString channel;       // wide rows: "CH 36  5G"
  QString channelShort;  // compact rows: "36  5G"
  QString band;
  QString signal;
  double percent = 0;
  int securityIcon = 0;
  bool weak = false;
  QString security;
  bool operator==(const NearbyNetworkRow&) const = default;
};

// The Wi-Fi tab: the refresh button, the error, the connection card (or its stand-ins)
// and the nearby networks.
struct WifiView {
  Q_GADGET
  QML_VALUE_TYPE(wifiView)
  Q_PROPERTY(bool busy MEMBER busy)
  Q_PROPERTY(QString error MEMBER error)
  Q_PROPERTY(int card MEMBER card)
  Q_PROPERTY(QString ssid MEMBER ssid)
  Q_PROPERTY(QString signal MEMBER signal)
  Q_PROPERTY(double percent MEMBER percent)
  Q_PROPERTY(QString quality MEMBER quality)
  Q_PROPERTY(QList<zt::app::network::NetworkValueRow> details MEMBER details)
  Q_PROPERTY(bool scanning MEMBER scanning)
  Q_PROPERTY(QString scanLabel MEMBER scanLabel)
  Q_PROPERTY(QString networkCount MEMBER networkCount)
  Q_PROPERTY(bool showList MEMBER showList)
  Q_PROPERTY(QString nearbyEmpty MEMBER nearbyEmpty)
  Q_PROPERTY(QList<zt::app::network::NearbyNetworkRow> networks MEMBER networks)

 public:
  bool busy = false;
  QString error;
  // 0 the connection, 1 loading, 2 not connected, 3 not readable (a tool is missing)
  int card = 0;
  QString ssid;
  QString signal;
  double percent = 0;
  QString quality;
  QList<NetworkValueRow> details;
  bool scanning = false;
  QString scanLabel;
  QString networkCount;
  bool showList = false;
  // The nearby card's text while it lists nothing.
  QString nearbyEmpty;
  QList<NearbyNetworkRow> networks;
  bool operator==(const WifiView&) const = default;
};

// `platform` words a missing tool with the package that provides it there.
WifiView wifiView(const WifiState& state, const AppLocalizations& l10n,
                  TarvoPlatform platform = currentPlatform());

QString wifiSecurityLabel(const AppLocalizations& l10n, const QString& security);

}  // namespace zt::app::network
