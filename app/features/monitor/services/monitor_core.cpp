#include "features/monitor/services/monitor_core.h"

#include "bridge/api.h"

namespace zt::app::monitor {

QFuture<DetailedMetricsData> BridgeMonitorCore::detailedMetrics() {
  return api::getDetailedMetrics();
}

QFuture<QList<ProcessInfoData>> BridgeMonitorCore::processList() { return api::getProcessList(); }

QFuture<bool> BridgeMonitorCore::killProcess(quint32 pid, bool force) {
  return api::killProcess(pid, force);
}

QFuture<std::optional<BatteryInfoData>> BridgeMonitorCore::batteryInfo() {
  return api::getBatteryInfo();
}

QFuture<QList<DiskHealthData>> BridgeMonitorCore::diskHealth() { return api::getDiskHealth(); }

quint64 BridgeMonitorCore::uptimeSeconds() { return api::getSystemInfo().uptime(); }

}  // namespace zt::app::monitor
