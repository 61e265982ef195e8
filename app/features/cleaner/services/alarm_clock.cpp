#include "features/cleaner/services/alarm_clock.h"

#include <QTimer>

namespace zt::app::cleaner {
namespace {

class TimerAlarm final : public Alarm {
 public:
  TimerAlarm(std::chrono::milliseconds delay, std::function<void()> ring) : timer_(new QTimer) {
    timer_->setSingleShot(true);
    QObject::connect(timer_, &QTimer::timeout, std::move(ring));
    timer_->start(delay);
  }
  // The owner may drop the alarm from inside its own ring: the timer goes once the loop
  // is back, and never rings again.
  ~TimerAlarm() override {
    timer_->stop();
    timer_->disconnect();
    timer_->deleteLater();
  }

 private:
  QTimer* timer_;
};

}  // namespace

std::unique_ptr<Alarm> SystemAlarmClock::after(std::chrono::milliseconds delay,
                                               std::function<void()> ring) {
  return std::make_unique<TimerAlarm>(delay, std::move(ring));
}

}  // namespace zt::app::cleaner
