#include "shared/metrics/metrics_stream_notifier.h"

#include "shared/metrics/history.h"

namespace zt::app {

MetricsStreamState withSample(const MetricsStreamState& state, const MetricsSnapshot& sample) {
  MetricsStreamState next;
  next.current = sample;
  next.cpuHistory = appendCapped(state.cpuHistory, sample.cpuUsage);
  next.memoryHistory =
      appendCapped(state.memoryHistory, memoryPercent(sample.memoryUsed, sample.memoryTotal));
  next.uploadHistory = appendCapped(state.uploadHistory, static_cast<double>(sample.uploadRate));
  next.downloadHistory =
      appendCapped(state.downloadHistory, static_cast<double>(sample.downloadRate));
  return next;
}

MetricsStreamNotifier::MetricsStreamNotifier(Fetch fetch, Clock clock, QObject* parent)
    : QObject(parent), fetch_(std::move(fetch)), clock_(std::move(clock)) {
  timer_.setInterval(kIntervalMs);
  connect(&timer_, &QTimer::timeout, this, &MetricsStreamNotifier::poll);
  poll();
  timer_.start();
}

MetricsStreamNotifier::~MetricsStreamNotifier() { *alive_ = false; }

void MetricsStreamNotifier::poll() { pollOnce(); }

LoopTask<> MetricsStreamNotifier::pollOnce() {
  const std::shared_ptr<bool> alive = alive_;
  try {
    const QFuture<DetailedMetricsData> answer = fetch_();
    const DetailedMetricsData data = co_await awaitFuture(answer);
    if (!*alive) co_return;
    state_ = withSample(state_, metricsSnapshotFrom(data, clock_()));
    emit stateChanged();
  } catch (...) {
    // The next tick asks again.
  }
}

}  // namespace zt::app
