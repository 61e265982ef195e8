#include "features/monitor/services/monitor_core.h"

#include "core/bridge/bridge_service.h"

namespace zt::app::monitor {

QFuture<DetailedMetricsData> BridgeMonitorCore::detailedMetrics() {
  return BridgeService::getDetailedMetrics();
}

QFuture<QList<ProcessInfoData>> BridgeMonitorCore::processList() {
  return BridgeService::getProcessList();
}

QFuture<bool> BridgeMonitorCore::killProcess(quint32 pid, bool force) {
  return BridgeService::killProcess(pid, force);
}

QFuture<std::optional<BatteryInfoData>> BridgeMonitorCore::batteryInfo() {
  return BridgeService::getBatteryInfo();
}

QFuture<QList<DiskHealthData>> BridgeMonitorCore::diskHealth() {
  return BridgeService::getDiskHealth();
}

quint64 BridgeMonitorCore::uptimeSeconds() { return BridgeService::getSystemInfo().uptime(); }

}  // namespace zt::app::monitor
