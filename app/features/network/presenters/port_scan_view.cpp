#include "features/network/presenters/port_scan_view.h"

#include <algorithm>
#include <cstdint>

#include "l10n/app_localizations.h"
#include "shared/utils/install_command.h"

namespace zt::app::network {
namespace {

constexpr std::pair<PortScanType, const char*> kTypes[] = {
    {PortScanType::quick, "quick"},
    {PortScanType::standard, "standard"},
    {PortScanType::full, "full"},
    {PortScanType::custom, "custom"},
};

int countState(const QList<PortResultData>& results, quint8 state) {
  return static_cast<int>(std::count_if(results.begin(), results.end(),
                                        [state](const auto& r) { return r.state() == state; }));
}

}  // namespace

QString scanTypeValue(PortScanType type) {
  for (const auto& [value, name] : kTypes) {
    if (value == type) return QString::fromLatin1(name);
  }
  return {};
}

std::optional<PortScanType> scanTypeFromValue(const QString& text) {
  for (const auto& [value, name] : kTypes) {
    if (text == QLatin1String(name)) return value;
  }
  return std::nullopt;
}

QString portScanErrorText(const AppLocalizations& l10n, const QString& error) {
  if (error == kTargetEmpty) return l10n.network_targetEmpty();
  if (error == kTargetTooLong) return l10n.network_targetTooLong();
  if (error.startsWith(QLatin1String("Invalid target:"))) return l10n.network_targetInvalid();
  return error;
}

PortScanView portScanView(const PortScanState& state, const PortTableOrder& order,
                          const AppLocalizations& l10n, TarvoPlatform platform) {
  PortScanView view;
  view.target = state.target;
  view.customPorts = state.customPorts;
  view.scanType = scanTypeValue(state.scanType);
  view.scanTypes = {{QStringLiteral("quick"), l10n.network_scanTypeQuick()},
                    {QStringLiteral("standard"), l10n.network_scanTypeStandard()},
                    {QStringLiteral("full"), l10n.network_scanTypeFull()},
                    {QStringLiteral("custom"), l10n.network_scanCustom()}};
  view.timeout = QString::number(state.timeoutMs);
  for (int ms : {1000, 2000, 3000, 5000})
    view.timeouts.append({QString::number(ms), QString::number(ms)});
  view.timeoutLabel = l10n.network_timeout() + QStringLiteral(" (ms)");
  view.customVisible = state.scanType == PortScanType::custom;
  view.scanning = state.isScanning;
  view.scanLabel = state.isScanning ? l10n.network_scanningShort() : l10n.network_scan();
  view.error = state.error ? portScanErrorText(l10n, *state.error) : QString();
  view.hasResult = state.result.has_value();
  if (!state.result) return view;
  const auto& result = *state.result;
  if (result.missingTool()) {
    view.ownerNote =
        l10n.network_portProcessesUnknown(missingToolText(l10n, platform, *result.missingTool()));
  }
  view.summary = {
      {l10n.network_summaryScanned(), QString::number(result.scannedCount())},
      {l10n.network_summaryOpen(), QString::number(result.openCount())},
      {l10n.network_summaryDuration(),
       QString::number(std::min<quint64>(result.durationMs(), INT64_MAX)) + QStringLiteral("ms")}};
  const auto& results = result.results();
  view.filters = {
      {QStringLiteral("all"), l10n.network_filterAllCount(static_cast<int>(results.size()))},
      {QStringLiteral("open"), l10n.network_filterOpenCount(countState(results, 0))},
      {QStringLiteral("closed"), l10n.network_filterClosedCount(countState(results, 1))},
      {QStringLiteral("filtered"), l10n.network_filterFilteredCount(countState(results, 2))}};
  for (auto& chip : view.filters) chip.selected = chip.value == order.filter;
  view.headers =
      columnHeaders({l10n.network_port(), l10n.network_state(), l10n.network_portAddress(),
                     l10n.network_service(), l10n.network_process()},
                    order.column, order.ascending);
  view.noRows = orderedPortResults(results, order).isEmpty();
  return view;
}

}  // namespace zt::app::network
