#pragma once

#include <QDateTime>
#include <QFuture>
#include <chrono>

namespace zt::app::dashboard {

// The time the smart scan and the scheduled scan work on: the local time, a monotonic
// count for the clocks of a run, and waits on the event loop. Tests replace it to reach
// half a minute of waiting at once.
class ScanClock {
 public:
  virtual ~ScanClock() = default;
  virtual QDateTime now() const = 0;
  virtual qint64 monotonicMs() const = 0;
  // Finishes on the event loop once `delay` has passed.
  virtual QFuture<void> sleep(std::chrono::milliseconds delay) = 0;
};

// The system's local time, a steady clock and single-shot timers.
class SystemScanClock final : public ScanClock {
 public:
  QDateTime now() const override { return QDateTime::currentDateTime(); }
  qint64 monotonicMs() const override;
  QFuture<void> sleep(std::chrono::milliseconds delay) override;
};

}  // namespace zt::app::dashboard
