#pragma once

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "bridge/records.h"
#include "shared/metrics/metrics_stream_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app {

// The live metrics stream: asks the core at once and then every 5 seconds, and appends
// each answer to the histories. It exists while something watches it; destroying it stops
// the timer, and an answer that arrives afterwards publishes nothing. A failed call leaves
// the state as it was, without a log line.
class MetricsStreamNotifier : public QObject {
  Q_OBJECT

 public:
  using Fetch = std::function<QFuture<DetailedMetricsData>()>;
  using Clock = std::function<QDateTime()>;
  static constexpr int kIntervalMs = 5000;

  explicit MetricsStreamNotifier(Fetch fetch, Clock clock = &QDateTime::currentDateTime,
                                 QObject* parent = nullptr);
  ~MetricsStreamNotifier() override;

  const MetricsStreamState& state() const { return state_; }
  bool polling() const { return timer_.isActive(); }
  // One poll now, beside the timer's.
  void poll();

 signals:
  void stateChanged();

 private:
  LoopTask<> pollOnce();

  Fetch fetch_;
  Clock clock_;
  MetricsStreamState state_;
  QTimer timer_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app
