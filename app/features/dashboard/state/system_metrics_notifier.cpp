#include "features/dashboard/state/system_metrics_notifier.h"

#include <QPointer>

namespace zt::app::dashboard {

SystemMetricsNotifier::SystemMetricsNotifier(Sources sources, QObject* parent)
    : QObject(parent), sources_(std::move(sources)) {
  timer_.setInterval(kInterval);
  connect(&timer_, &QTimer::timeout, this, [this] { refreshOnce(); });
  timer_.start();
  refreshOnce();
}

LoopTask<void> SystemMetricsNotifier::refreshOnce() {
  QPointer<SystemMetricsNotifier> self(this);
  SystemMetrics sample;
  try {
    sample = metricsOf(sources_.systemInfo());
  } catch (...) {
    co_return;
  }
  try {
    QFuture<DetailedMetricsData> detailed = sources_.detailedMetrics();
    const DetailedMetricsData metrics = co_await awaitFuture(detailed);
    if (!self) co_return;
    sample.cpuPercent = metrics.cpu().usage();
  } catch (...) {
    if (!self) co_return;
  }
  try {
    QFuture<std::optional<BatteryInfoData>> reading = sources_.battery();
    const std::optional<BatteryInfoData> battery = co_await awaitFuture(reading);
    if (battery) {
      sample.batteryPercent = battery->percent();
      sample.charging = battery->charging();
    }
  } catch (...) {
  }
  if (!self) co_return;
  state_ = sample;
  emit stateChanged();
}

}  // namespace zt::app::dashboard
