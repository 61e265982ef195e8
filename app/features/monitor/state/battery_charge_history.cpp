#include "features/monitor/state/battery_charge_history.h"

#include "core/providers/app_providers.h"
#include "core/theme/key_value_store.h"

namespace zt::app::monitor {

BatteryChargeHistory::BatteryChargeHistory(KeyValueStore& store, std::shared_ptr<MonitorCore> core,
                                           Clock clock, QObject* parent)
    : QObject(parent), store_(store), core_(std::move(core)), clock_(std::move(clock)) {
  timer_.setInterval(kIntervalMs);
  connect(&timer_, &QTimer::timeout, this, &BatteryChargeHistory::sample);
}

BatteryChargeHistory::~BatteryChargeHistory() { *alive_ = false; }

void BatteryChargeHistory::start() {
  if (timer_.isActive()) return;
  sample();
  timer_.start();
}

void BatteryChargeHistory::sample() { sampleOnce(); }

LoopTask<> BatteryChargeHistory::sampleOnce() {
  const std::shared_ptr<bool> alive = alive_;
  try {
    const QFuture<std::optional<BatteryInfoData>> answer = core_->batteryInfo();
    const std::optional<BatteryInfoData> info = co_await awaitFuture(answer);
    if (*alive && info) add(info->percent());
  } catch (...) {
    // A missed sample leaves the store as it was.
  }
}

void BatteryChargeHistory::add(double percent) {
  const QDateTime now = clock_();
  QList<ChargeSample> samples = read(now);
  samples.append({now, percent});
  store_.setString(kPreferenceKey, encodeChargeSamples(samples));
  emit samplesChanged();
}

QList<ChargeSample> BatteryChargeHistory::read(std::optional<QDateTime> now) const {
  return decodeChargeSamples(store_.string(kPreferenceKey).value_or(QString()),
                             now.value_or(clock_()));
}

const Provider<BatteryChargeHistory> batteryChargeHistoryProvider{
    QStringLiteral("batteryChargeHistory"), [](ProviderScope& scope) {
      return std::make_shared<BatteryChargeHistory>(scope.read(keyValueStoreProvider),
                                                    std::make_shared<BridgeMonitorCore>());
    }};

}  // namespace zt::app::monitor
