#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/providers/provider_scope.h"
#include "features/monitor/models/charge_samples.h"
#include "features/monitor/services/monitor_core.h"
#include "shared/utils/loop_task.h"

namespace zt::app {
class KeyValueStore;
}

namespace zt::app::monitor {

// The battery's charge over the last 24 hours: a sample at start and every 5 minutes for
// the rest of the run, kept under the preference `battery_charge_24h`. Samples older than
// a day are dropped when the next one is stored; an unreadable stored value counts as no
// samples and is replaced by the next one.
class BatteryChargeHistory : public QObject {
  Q_OBJECT

 public:
  using Clock = std::function<QDateTime()>;
  static constexpr int kIntervalMs = 300000;
  static inline const QString kPreferenceKey = QStringLiteral("battery_charge_24h");

  BatteryChargeHistory(KeyValueStore& store, std::shared_ptr<MonitorCore> core,
                       Clock clock = &QDateTime::currentDateTime, QObject* parent = nullptr);
  ~BatteryChargeHistory() override;

  // Takes a sample now and starts the 5-minute sampler; later calls do nothing.
  void start();
  bool running() const { return timer_.isActive(); }
  // Stores one sample taken now. No battery, or a failed reading, stores nothing.
  void sample();
  void add(double percent);
  // The stored samples newer than 24 hours before `now` (the clock's time when absent).
  QList<ChargeSample> read(std::optional<QDateTime> now = std::nullopt) const;

 signals:
  void samplesChanged();

 private:
  LoopTask<> sampleOnce();

  KeyValueStore& store_;
  std::shared_ptr<MonitorCore> core_;
  Clock clock_;
  QTimer timer_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The history of the running application, kept for the whole run.
extern const Provider<BatteryChargeHistory> batteryChargeHistoryProvider;

}  // namespace zt::app::monitor
