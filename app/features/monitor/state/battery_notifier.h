#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

#include "features/monitor/services/monitor_core.h"
#include "features/monitor/state/battery_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app::monitor {

// Reads the battery at once and every 30 seconds while the monitor page is open (the
// notifier lives that long). Readings are not serialised: the answer that arrives last
// wins; none arrives after the notifier is gone.
class BatteryNotifier : public QObject {
  Q_OBJECT

 public:
  static constexpr int kIntervalMs = 30000;

  explicit BatteryNotifier(MonitorCore& core, QObject* parent = nullptr);
  ~BatteryNotifier() override;

  const BatteryState& state() const { return state_; }
  bool polling() const { return timer_.isActive(); }
  void read();

 signals:
  void stateChanged();

 private:
  LoopTask<> readOnce();
  void publish(BatteryState state);

  MonitorCore& core_;
  BatteryState state_;
  QTimer timer_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::monitor
