#include "features/network/presenters/network_header_view.h"

#include "l10n/app_localizations.h"
#include "theme/zm_glyph.h"

namespace zt::app::network {

NetworkHeaderView networkHeaderView(const AppLocalizations& l10n) {
  namespace ZmGlyph = kit::ZmGlyph;
  NetworkHeaderView view;
  view.title = l10n.network_title();
  view.tabs = {
      {ZmGlyph::Activity, l10n.monitor_overviewTab(), QStringLiteral("network.tab.overview"), {}},
      {ZmGlyph::Network, l10n.network_networkScanner(), QStringLiteral("network.tab.devices"), {}},
      {ZmGlyph::ScanLine, l10n.network_portScannerTab(), QStringLiteral("network.tab.ports"), {}},
      {ZmGlyph::Plug, l10n.network_connectionsTab(), QStringLiteral("network.tab.connections"), {}},
      {ZmGlyph::Globe, l10n.network_dnsTab(), QStringLiteral("network.tab.dns"), {}},
      {ZmGlyph::Wifi, l10n.network_wifiTab(), QStringLiteral("network.tab.wifi"), {}},
  };
  for (const NetworkTab& tab : view.tabs) view.tabKeys << tab.key;
  return view;
}

QColor networkAccent(bool dark) {
  return dark ? QColor(0x87, 0x9E, 0xD1) : QColor(0x43, 0x56, 0x85);
}

}  // namespace zt::app::network
