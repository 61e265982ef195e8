#pragma once

#include <QFuture>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "bridge/records.h"
#include "features/dashboard/models/system_metrics.h"
#include "shared/utils/loop_task.h"

namespace zt::app::dashboard {

// The dashboard's sample of the machine: the system record, the overall CPU use and the
// battery, read at once and then every 10 seconds while it exists. A failed CPU reading
// leaves the figure unknown, a failed battery reading leaves the battery out, a failed
// system record skips the sample; nothing is logged.
class SystemMetricsNotifier : public QObject {
  Q_OBJECT

 public:
  struct Sources {
    std::function<SystemInfo()> systemInfo;
    std::function<QFuture<DetailedMetricsData>()> detailedMetrics;
    std::function<QFuture<std::optional<BatteryInfoData>>()> battery;
  };
  static constexpr std::chrono::seconds kInterval{10};

  explicit SystemMetricsNotifier(Sources sources, QObject* parent = nullptr);

  // None until the first sample.
  const std::optional<SystemMetrics>& state() const { return state_; }
  QFuture<void> refresh() { return refreshOnce().future(); }

 signals:
  void stateChanged();

 private:
  LoopTask<void> refreshOnce();

  Sources sources_;
  QTimer timer_;
  std::optional<SystemMetrics> state_;
};

}  // namespace zt::app::dashboard
