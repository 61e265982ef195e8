#pragma once

#include <QDateTime>
#include <chrono>
#include <functional>
#include <memory>

namespace zt::app::cleaner {

// A pending call; destroying it cancels the call.
class Alarm {
 public:
  virtual ~Alarm() = default;
};

// The time and the delayed calls of the maintenance flow (time-outs and resets); tests
// replace it to reach hours of waiting at once.
class AlarmClock {
 public:
  virtual ~AlarmClock() = default;
  virtual QDateTime now() const = 0;
  // Calls `ring` once on the event loop after `delay`, unless the alarm is gone by then.
  virtual std::unique_ptr<Alarm> after(std::chrono::milliseconds delay,
                                       std::function<void()> ring) = 0;
};

// The system's local time and single-shot timers on the event loop.
class SystemAlarmClock final : public AlarmClock {
 public:
  QDateTime now() const override { return QDateTime::currentDateTime(); }
  std::unique_ptr<Alarm> after(std::chrono::milliseconds delay,
                               std::function<void()> ring) override;
};

}  // namespace zt::app::cleaner
