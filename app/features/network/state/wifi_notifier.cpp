#include "features/network/state/wifi_notifier.h"

#include <stdexcept>

#include "core/log/error_text.h"
#include "core/native/native_channels.h"
#include "core/native/platform_error.h"
#include "features/network/models/wifi_helpers.h"
#include "features/network/services/network_core.h"
#include "features/network/services/wifi_host.h"

namespace zt::app::network {
void WifiNotifier::recordFailure(WifiState& state, const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const native::PlatformError& error) {
    if (error.code() == native::kCommandNotFound) {
      // Nothing read before stands: the host cannot read Wi-Fi at all.
      state.missingTool = error.details().toString();
      state.currentInfo.reset();
      state.nearbyNetworks.clear();
      return;
    }
    if (error.code() == QLatin1String("timedOut")) {
      state.toolFailure = native::NativeResult::exception(error);
      return;
    }
  } catch (...) {
  }
  state.error = exceptionText(failure);
}

WifiNotifier::WifiNotifier(WifiHost& host, NetworkCore& core, int emptyScanRetryMs, QObject* parent)
    : QObject(parent), host_(host), core_(core), retryMs_(emptyScanRetryMs) {}

WifiNotifier::~WifiNotifier() { *alive_ = false; }

void WifiNotifier::publish(WifiState state) {
  state_ = std::move(state);
  emit stateChanged();
}

QFuture<void> WifiNotifier::loadInfo() { return readInfo().future(); }

LoopTask<> WifiNotifier::readInfo() {
  auto alive = alive_;
  auto started = state_;
  started.isLoadingInfo = true;
  started.error.reset();
  started.toolFailure.reset();
  publish(std::move(started));
  try {
    auto fromHost = host_.info();
    const std::optional<QVariantMap> map = co_await awaitFuture(fromHost);
    if (!*alive) co_return;
    std::optional<WifiInfoData> info;
    if (map) {
      info = wifiInfoFromMap(*map);
    } else {
      auto fromCore = core_.wifiInfo();
      info = co_await awaitFuture(fromCore);
      if (!*alive) co_return;
    }
    auto done = state_;
    done.currentInfo = info;
    done.isLoadingInfo = false;
    done.missingTool.reset();
    publish(std::move(done));
  } catch (...) {
    if (!*alive) co_return;
    auto failed = state_;
    failed.isLoadingInfo = false;
    recordFailure(failed, std::current_exception());
    publish(std::move(failed));
  }
}

QFuture<void> WifiNotifier::scanNetworks() {
  if (state_.isScanning) return QtFuture::makeReadyFuture();
  return scan().future();
}

LoopTask<> WifiNotifier::scan() {
  auto alive = alive_;
  auto started = state_;
  started.isScanning = true;
  started.error.reset();
  started.toolFailure.reset();
  publish(std::move(started));
  try {
    auto first = host_.scan();
    std::optional<QVariantList> maps = co_await awaitFuture(first);
    if (!*alive) co_return;
    if (maps && maps->isEmpty()) {
      auto wait = pauseFor(retryMs_);
      co_await awaitFuture(wait);
      if (!*alive) co_return;
      auto second = host_.scan();
      maps = co_await awaitFuture(second);
      if (!*alive) co_return;
    }
    QList<WifiNetworkData> networks;
    if (maps) {
      for (const QVariant& item : *maps) {
        if (item.typeId() != QMetaType::QVariantMap)
          throw std::runtime_error("a nearby network is not a map");
        networks.append(wifiNetworkFromMap(item.toMap()));
      }
    } else {
      auto fromCore = core_.nearbyNetworks();
      networks = co_await awaitFuture(fromCore);
      if (!*alive) co_return;
    }
    auto done = state_;
    done.isScanning = false;
    done.nearbyNetworks = networks;
    done.missingTool.reset();
    publish(std::move(done));
  } catch (...) {
    if (!*alive) co_return;
    auto failed = state_;
    failed.isScanning = false;
    recordFailure(failed, std::current_exception());
    publish(std::move(failed));
  }
}

QFuture<void> WifiNotifier::refreshAll() { return refreshSteps().future(); }

LoopTask<> WifiNotifier::refreshSteps() {
  auto alive = alive_;
  auto info = loadInfo();
  co_await awaitFuture(info);
  if (!*alive) co_return;
  auto networks = scanNetworks();
  co_await awaitFuture(networks);
  if (!*alive) co_return;
  auto again = loadInfo();
  co_await awaitFuture(again);
}

}  // namespace zt::app::network
