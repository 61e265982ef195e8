#include "features/dashboard/presenters/telemetry_view.h"

#include <cmath>

#include "features/dashboard/presenters/dashboard_context.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::dashboard {
namespace {

constexpr double kGiB = 1'073'741'824.0;

QString oneDecimal(double value) { return formatDecimal(value, 1); }

double share(qint64 part, qint64 whole) {
  return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

QList<TelemetryRing> ringsOf(const SystemMetrics& m, const AppLocalizations& l) {
  // Without a CPU reading the ring stays empty and its figure reads "-".
  const QString cpu = m.cpuPercent ? oneDecimal(*m.cpuPercent) : QStringLiteral("-");
  const std::optional<double> disk = m.diskPercentUsed();
  return {
      {m.cpuPercent.value_or(0) / 100.0, cpu, l.dash_ringCpu()},
      {share(m.memoryUsed, m.memoryTotal), oneDecimal(static_cast<double>(m.memoryUsed) / kGiB),
       l.dash_ringMemory()},
      {disk.value_or(0) / 100.0, disk ? oneDecimal(*disk) : QStringLiteral("-"), l.dash_ringDisk()},
  };
}

}  // namespace

TelemetryView telemetryView(const std::optional<SystemMetrics>& metrics,
                            const std::optional<NetworkRates>& network,
                            const SystemInfoDisplay& info, const AppLocalizations& l) {
  TelemetryView v;
  v.title = l.dash_telemetry();
  v.trailer = l.dash_live().toUpper();
  if (metrics) v.rings = ringsOf(*metrics, l);
  if (network) {
    v.rows << TelemetryRow{l.nav_network(), l.dash_networkInOut(formatBytes(network->download),
                                                                formatBytes(network->upload))};
  }
  if (info.gpuCores > 0) {
    v.rows << TelemetryRow{QStringLiteral("GPU"), l.dash_gpuCores(info.gpuCores)};
  }
  if (metrics && metrics->batteryPercent) {
    const QString source =
        metrics->charging.value_or(false) ? l.dash_onAdapter() : l.dash_onBattery();
    v.rows << TelemetryRow{
        l.dashboard_battery(),
        l.dash_batteryLine(static_cast<int>(std::lround(*metrics->batteryPercent)), source)};
  }
  return v;
}

QString hostLine(const SystemInfoDisplay& info, const AppLocalizations& l) {
  QStringList processor;
  if (!info.chip.trimmed().isEmpty()) processor << info.chip.trimmed();
  if (info.cpuCores > 0) processor << l.dash_gpuCores(info.cpuCores);
  const auto size = [](qint64 bytes) { return bytes > 0 ? formatBytes(bytes) : QString(); };
  return joinParts({info.hostName, info.osLabel.trimmed(), processor.join(QStringLiteral(", ")),
                    size(info.memoryTotal), size(info.diskTotal)});
}

}  // namespace zt::app::dashboard
