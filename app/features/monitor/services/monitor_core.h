#pragma once

#include <QFuture>
#include <QList>
#include <optional>

#include "bridge/records.h"

namespace zt::app::monitor {

// What the monitor asks of the core. The production form goes through BridgeService;
// tests hand in a fake. Each call may throw at once when the core is not loaded.
class MonitorCore {
 public:
  virtual ~MonitorCore() = default;
  virtual QFuture<DetailedMetricsData> detailedMetrics() = 0;
  virtual QFuture<QList<ProcessInfoData>> processList() = 0;
  // SIGKILL with `force`, else SIGTERM; true when the signal was delivered.
  virtual QFuture<bool> killProcess(quint32 pid, bool force) = 0;
  // None when the machine has no battery.
  virtual QFuture<std::optional<BatteryInfoData>> batteryInfo() = 0;
  virtual QFuture<QList<DiskHealthData>> diskHealth() = 0;
  // Seconds since the computer started.
  virtual quint64 uptimeSeconds() = 0;
};

class BridgeMonitorCore : public MonitorCore {
 public:
  QFuture<DetailedMetricsData> detailedMetrics() override;
  QFuture<QList<ProcessInfoData>> processList() override;
  QFuture<bool> killProcess(quint32 pid, bool force) override;
  QFuture<std::optional<BatteryInfoData>> batteryInfo() override;
  QFuture<QList<DiskHealthData>> diskHealth() override;
  quint64 uptimeSeconds() override;
};

}  // namespace zt::app::monitor
