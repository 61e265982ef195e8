#include "features/network/presenters/wifi_view.h"

#include <cmath>

#include "features/network/models/wifi_helpers.h"
#include "l10n/app_localizations.h"
#include "shared/utils/install_command.h"
#include "shared/utils/shown_name.h"
#include "theme/zm_glyph.h"

namespace zt::app::network {
namespace {

QString qualityWord(SignalClass signal, const AppLocalizations& l10n) {
  switch (signal) {
    case SignalClass::excellent:
      return l10n.network_signalExcellent();
    case SignalClass::good:
      return l10n.network_signalGood();
    case SignalClass::fair:
      return l10n.network_signalFair();
    case SignalClass::weak:
      return l10n.network_signalWeak();
    case SignalClass::poor:
      return l10n.network_signalPoor();
  }
  return {};
}

QString dbm(int value) { return QString::number(value) + QStringLiteral(" dBm"); }

NearbyNetworkRow networkRow(const WifiNetworkData& network, const AppLocalizations& l10n) {
  NearbyNetworkRow row;
  row.name =
      network.ssid().isEmpty() ? l10n.network_hiddenNetwork() : shownPlainName(network.ssid());
  row.current = network.isCurrent();
  row.bars = signalBars(signalClass(network.rssiDbm()));
  row.band = bandShortLabel(network.band());
  row.channel = l10n.network_channelShort(network.channel()) + QStringLiteral("  ") + row.band;
  row.channelShort = QString::number(network.channel()) + QStringLiteral("  ") + row.band;
  row.signal = dbm(network.rssiDbm());
  row.percent = rssiToPercent(network.rssiDbm());
  row.weak = network.isCurrent() && isWeakWifiSecurity(network.security());
  row.securityIcon = row.weak                            ? kit::ZmGlyph::AlertTriangle
                     : isSecuredWifi(network.security()) ? kit::ZmGlyph::Lock
                                                         : kit::ZmGlyph::ShieldAlert;
  row.security = wifiSecurityLabel(l10n, network.security());
  return row;
}

void fillConnection(WifiView& view, const WifiInfoData& info, const AppLocalizations& l10n) {
  const bool reported = info.rssiDbm() != 0;
  view.ssid = shownPlainName(info.ssid());
  view.signal = reported ? dbm(info.rssiDbm()) : l10n.common_unknown();
  view.percent = reported ? rssiToPercent(info.rssiDbm()) : 0;
  view.quality =
      reported ? qualityWord(signalClass(info.rssiDbm()), l10n) : l10n.network_signalNotReported();
  const QString band = bandLongLabel(info.band());
  view.details = {{l10n.network_bssid(), info.bssid()},
                  {l10n.network_wifiSecurity(), wifiSecurityLabel(l10n, info.security())},
                  {l10n.network_channel(), QString::number(info.channel()) + QStringLiteral(" (") +
                                               (band.isEmpty() ? l10n.common_unknown() : band) +
                                               QLatin1Char(')')}};
  // A noise or rate of 0 was not measured by the adapter: said so, never a stand-in figure.
  const bool noiseMeasured = info.noiseDbm() != 0;
  view.details.append(
      {l10n.network_noise(), noiseMeasured ? dbm(info.noiseDbm()) : l10n.network_notMeasured()});
  if (reported)
    view.details.append(
        {QStringLiteral("SNR"),
         noiseMeasured ? QString::number(info.rssiDbm() - info.noiseDbm()) + QStringLiteral(" dB")
                       : l10n.network_notMeasured()});
  view.details.append({l10n.network_txRate(),
                       info.txRateMbps() > 0 ? QString::number(std::llround(info.txRateMbps())) +
                                                   QStringLiteral(" Mbps")
                                             : l10n.network_notMeasured()});
}

}  // namespace

QString wifiSecurityLabel(const AppLocalizations& l10n, const QString& security) {
  if (security == QLatin1String("Open")) return l10n.network_securityOpen();
  if (security == QLatin1String("Unknown")) return l10n.common_unknown();
  return security;
}

WifiView wifiView(const WifiState& state, const AppLocalizations& l10n, TarvoPlatform platform) {
  WifiView view;
  view.busy = state.isLoadingInfo || state.isScanning;
  view.error = state.error.value_or(QString());
  if (state.toolFailure) {
    view.error = state.toolFailure->text(l10n).value_or(state.toolFailure->message);
  }
  view.nearbyEmpty = l10n.network_nearbyEmpty();
  if (state.missingTool) {
    // Nothing can be read: the alert names the program, the cards say what is unknown.
    view.error = missingToolText(l10n, platform, *state.missingTool);
    view.nearbyEmpty = l10n.network_nearbyUnreadable();
  }
  if (state.currentInfo) {
    fillConnection(view, *state.currentInfo, l10n);
  } else if (state.isLoadingInfo) {
    view.card = 1;
  } else {
    view.card = state.missingTool ? 3 : 2;
  }
  view.scanning = state.isScanning;
  view.scanLabel = state.isScanning ? l10n.network_scanningShort() : l10n.network_scan();
  if (!state.nearbyNetworks.isEmpty())
    view.networkCount = QString::number(state.nearbyNetworks.size());
  view.showList = !state.nearbyNetworks.isEmpty() || state.isScanning;
  for (const auto& network : state.nearbyNetworks) view.networks.append(networkRow(network, l10n));
  return view;
}

}  // namespace zt::app::network
