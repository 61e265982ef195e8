#include "features/monitor/state/battery_notifier.h"

#include "core/log/error_text.h"
#include "core/log/log.h"

namespace zt::app::monitor {

BatteryNotifier::BatteryNotifier(MonitorCore& core, QObject* parent)
    : QObject(parent), core_(core) {
  timer_.setInterval(kIntervalMs);
  connect(&timer_, &QTimer::timeout, this, &BatteryNotifier::read);
  read();
  timer_.start();
}

BatteryNotifier::~BatteryNotifier() { *alive_ = false; }

void BatteryNotifier::publish(BatteryState state) {
  state_ = std::move(state);
  emit stateChanged();
}

void BatteryNotifier::read() { readOnce(); }

LoopTask<> BatteryNotifier::readOnce() {
  const std::shared_ptr<bool> alive = alive_;
  try {
    const QFuture<std::optional<BatteryInfoData>> answer = core_.batteryInfo();
    const std::optional<BatteryInfoData> info = co_await awaitFuture(answer);
    if (!*alive) co_return;
    BatteryState next;
    next.isLoading = false;
    if (info) {
      next.reading = batteryReadingFrom(*info);
      next.hasBattery = true;
    }
    publish(std::move(next));
  } catch (...) {
    const QString text = exceptionText(std::current_exception());
    Log::warning(QStringLiteral("Battery poll error: ") + text, QStringLiteral("BatteryProvider"));
    if (!*alive) co_return;
    BatteryState failed;
    failed.isLoading = false;
    failed.error = text;
    publish(std::move(failed));
  }
}

}  // namespace zt::app::monitor
