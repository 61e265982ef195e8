#include "features/tools/presenters/usb_tool_view.h"

#include "l10n/app_localizations.h"
#include "shared/utils/shown_name.h"

namespace zt::app::tools {
namespace {

QList<UsbDetailView> detailsOf(const UsbDevice& device, const AppLocalizations& l10n) {
  QList<UsbDetailView> details;
  const auto add = [&](const QString& label, const std::optional<QString>& value) {
    if (value && !value->isEmpty()) details.append({label, shownName(*value)});
  };
  add(l10n.toolUsb_serial(), device.serial);
  add(l10n.toolUsb_vendorId(), device.vendorId);
  add(l10n.toolUsb_productId(), device.productId);
  add(l10n.toolUsb_locationId(), device.locationId);
  return details;
}

void flatten(const UsbDevice& device, const QString& key, int depth, const UsbRowFlags& flags,
             const AppLocalizations& l10n, QList<UsbRowView>& rows) {
  UsbRowView row;
  row.key = key;
  row.depth = depth;
  row.name = shownName(device.displayName(l10n));
  row.manufacturer = shownName(device.manufacturer.value_or(QString()));
  row.speed = device.speed;
  if (device.powerMa) row.power = QString::number(*device.powerMa) + QStringLiteral(" mA");
  row.hasChildren = !device.children.isEmpty();
  row.expanded = !flags.collapsed.contains(key);
  row.hasDetails = device.hasDetails();
  row.detailsOpen = row.hasDetails && flags.detailsOpen.contains(key);
  if (row.detailsOpen) row.details = detailsOf(device, l10n);
  rows.append(row);
  if (!row.hasChildren || !row.expanded) return;
  for (int child = 0; child < device.children.size(); ++child) {
    flatten(device.children.at(child), key + QLatin1Char('/') + QString::number(child), depth + 1,
            flags, l10n, rows);
  }
}

}  // namespace

UsbToolView usbToolView(const UsbState& state, const UsbRowFlags& flags,
                        const AppLocalizations& l10n, const QString& copyTip) {
  UsbToolView view;
  const QList<UsbDevice> shown = state.filteredDevices();
  int count = 0;
  for (const UsbDevice& root : shown) count += root.totalCount();
  view.searchHint = l10n.toolUsb_searchHint();
  view.count = l10n.toolUsb_deviceCount(count);
  view.refreshTip = l10n.common_refresh();
  view.loading = state.isLoading;
  view.scanning = l10n.toolUsb_scanning();
  view.retryLabel = l10n.common_retry();
  view.detailsTip = l10n.toolUsb_details();
  view.copyTip = copyTip;
  const std::optional<QString> error = state.errorText(l10n);
  if (state.isLoading && state.devices.isEmpty()) {
    view.body = QStringLiteral("loading");
  } else if (error && state.devices.isEmpty()) {
    view.body = QStringLiteral("error");
    view.errorText = *error;
    view.count.clear();  // nothing was counted
  } else if (shown.isEmpty()) {
    view.body = QStringLiteral("empty");
    view.emptyText = state.searchQuery.isEmpty() ? l10n.toolUsb_noDevices()
                                                 : l10n.toolUsb_noMatch(state.searchQuery);
  } else {
    view.body = QStringLiteral("list");
    for (int root = 0; root < shown.size(); ++root) {
      flatten(shown.at(root), QString::number(root), 0, flags, l10n, view.rows);
    }
  }
  return view;
}

}  // namespace zt::app::tools
