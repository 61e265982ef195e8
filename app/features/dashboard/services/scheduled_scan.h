#pragma once

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "core/preferences/setting_readers.h"
#include "shared/utils/loop_task.h"

namespace zt::app::dashboard {

// Runs the smart scan by itself on the daily, weekly or monthly schedule: checks when
// started and then every hour, and starts a scan when one is due and nothing else scans or
// cleans.
class ScheduledScan : public QObject {
  Q_OBJECT

 public:
  struct Sources {
    std::function<AutoScanSchedule()> schedule;
    // The completion of the smart scan's shown result; none without one.
    std::function<std::optional<QDateTime>()> lastScan;
    // A smart scan, a junk scan or a clean is running.
    std::function<bool()> isBusy;
    std::function<QFuture<void>()> runScan;
    std::function<QDateTime()> clock = &QDateTime::currentDateTime;
  };
  static constexpr std::chrono::seconds kInterval{3600};

  explicit ScheduledScan(Sources sources, QObject* parent = nullptr);

  // Checks now, then every hour; a second start keeps the one timer.
  void start();
  void stop();
  bool timerRunning() const { return timer_.isActive(); }
  // True when it started a scan that has finished.
  QFuture<bool> check() { return checkOnce().future(); }

 private:
  LoopTask<bool> checkOnce();

  Sources sources_;
  QTimer timer_;
  bool running_ = false;
};

}  // namespace zt::app::dashboard
