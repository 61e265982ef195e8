#include "features/network/presenters/devices_view.h"

#include "features/network/models/topology_geometry.h"
#include "l10n/app_localizations.h"
#include "shared/utils/shown_name.h"
#include "theme/zm_glyph.h"

namespace zt::app::network {

QString deviceTypeLabel(const AppLocalizations& l10n, int kind) {
  switch (kind) {
    case 1:
      return l10n.network_deviceRouter();
    case 2:
      return l10n.network_deviceComputer();
    case 3:
      return l10n.network_devicePhone();
    case 4:
      return l10n.network_devicePrinter();
    case 5:
      return l10n.network_deviceIot();
    default:
      return l10n.network_deviceUnknown();
  }
}

int deviceTypeGlyph(int kind) {
  switch (kind) {
    case 1:
      return kit::ZmGlyph::Network;
    case 2:
      return kit::ZmGlyph::Monitor;
    case 3:
      return kit::ZmGlyph::Smartphone;
    case 4:
      return kit::ZmGlyph::FileText;
    case 5:
      return kit::ZmGlyph::Cpu;
    default:
      return kit::ZmGlyph::CircuitBoard;
  }
}

QString deviceScanErrorText(const AppLocalizations& l10n, const QString& error) {
  if (error.startsWith(kInvalidScanRangePrefix))
    return l10n.network_scanRangeInvalid(error.mid(kInvalidScanRangePrefix.size()));
  return error;
}

DeviceCardView deviceCardView(const NetworkDeviceData& device, bool showManufacturer,
                              const AppLocalizations& l10n) {
  DeviceCardView card;
  card.glyph = deviceTypeGlyph(device.kind());
  card.name = shownPlainName(device.hostName().value_or(device.ip()));
  card.online = device.online();
  card.status = device.online() ? l10n.network_deviceOnline() : l10n.network_deviceOffline();
  card.ip = device.ip();
  card.mac = device.mac().value_or(QString());
  card.hostname = shownPlainName(device.hostName().value_or(QString()));
  if (showManufacturer) card.vendor = shownPlainName(device.vendor().value_or(QString()));
  card.kind = deviceTypeLabel(l10n, device.kind());
  card.spoken = card.name + QStringLiteral(", ") + card.status;
  card.copyActions = {{card.ip, l10n.network_copyIpAddress()}};
  if (!card.mac.isEmpty()) card.copyActions.append({card.mac, l10n.network_copyMacAddress()});
  if (!card.hostname.isEmpty())
    card.copyActions.append({*device.hostName(), l10n.network_copyHostname()});
  return card;
}

std::optional<DeviceCardView> DevicesView::mapDevice(int index) const {
  if (index == -1 && hasGateway) return gateway;
  if (index >= 0 && index < peripherals.size()) return peripherals[index];
  return std::nullopt;
}

DevicesView devicesView(const NetworkScanState& state, bool showManufacturer,
                        const AppLocalizations& l10n) {
  DevicesView view;
  view.scanning = state.isScanning;
  view.scanLabel = state.isScanning ? l10n.network_scanningShort() : l10n.network_discoverDevices();
  view.empty = state.devices.isEmpty();
  const bool foundNothing = state.scanned && !state.isScanning;
  view.emptyTitle =
      foundNothing ? l10n.network_noDevicesFoundTitle() : l10n.network_discoverEmptyTitle();
  view.emptyMessage =
      foundNothing ? l10n.network_noDevicesFoundSubtitle() : l10n.network_discoverEmptySubtitle();
  if (!view.empty) view.count = l10n.network_deviceCount(static_cast<int>(state.devices.size()));
  view.error = state.error ? deviceScanErrorText(l10n, *state.error) : QString();
  for (int i = 0; i < state.devices.size(); ++i) {
    DeviceCardView card = deviceCardView(state.devices[i], showManufacturer, l10n);
    card.index = i;
    view.devices.append(card);
  }
  const TopologyNodes nodes = topologyNodes(state.devices);
  view.hasGateway = nodes.gateway.has_value();
  if (nodes.gateway) {
    view.gateway = deviceCardView(*nodes.gateway, showManufacturer, l10n);
    view.gateway.index = -1;
  }
  for (int i = 0; i < nodes.peripherals.size(); ++i) {
    DeviceCardView card = deviceCardView(nodes.peripherals[i], showManufacturer, l10n);
    card.index = i;
    view.peripherals.append(card);
  }
  return view;
}

}  // namespace zt::app::network
