#include "features/dashboard/models/system_metrics.h"

#include "shared/utils/readings.h"

namespace zt::app::dashboard {

std::optional<double> SystemMetrics::diskPercentUsed() const {
  if (diskTotal <= 0) return std::nullopt;
  return app::diskPercentUsed(diskUsed, diskAvailable);
}

SystemMetrics metricsOf(const SystemInfo& info) {
  SystemMetrics metrics;
  metrics.memoryUsed = static_cast<qint64>(info.memoryUsed());
  metrics.memoryTotal = static_cast<qint64>(info.memoryTotal());
  metrics.diskUsed = static_cast<qint64>(info.diskUsed());
  metrics.diskTotal = static_cast<qint64>(info.diskTotal());
  metrics.diskAvailable = static_cast<qint64>(info.diskAvailable());
  return metrics;
}

SystemInfoDisplay systemInfoDisplayOf(const SystemInfo& info) {
  SystemInfoDisplay display;
  display.hostName = info.hostName();
  display.osLabel = info.osName() + QLatin1Char(' ') + info.osVersion();
  display.chip = info.cpuBrand();
  display.cpuCores = static_cast<int>(info.cpuCores());
  display.gpuCores = static_cast<int>(info.gpuCores());
  display.memoryTotal = saturatedToSigned(info.memoryTotal());
  display.diskTotal = saturatedToSigned(info.diskTotal());
  return display;
}

}  // namespace zt::app::dashboard
