#include "features/network/state/network_scan_notifier.h"

#include "core/log/error_text.h"
#include "core/preferences/setting_readers.h"
#include "features/network/services/network_core.h"

namespace zt::app::network {

NetworkScanNotifier::NetworkScanNotifier(NetworkCore& core, RangeSource range, QObject* parent)
    : QObject(parent), core_(core), range_(std::move(range)) {
  state_.range = range_();
}

NetworkScanNotifier::~NetworkScanNotifier() { *alive_ = false; }

void NetworkScanNotifier::publish(NetworkScanState state) {
  state_ = std::move(state);
  emit stateChanged();
}

QFuture<void> NetworkScanNotifier::discoverDevices() {
  if (state_.isScanning) return QtFuture::makeReadyFuture();
  state_.range = range_();  // a range changed in the settings counts from this run
  if (!isDeviceScanRange(state_.range)) {
    auto refused = state_;
    refused.error = kInvalidScanRangePrefix + state_.range;
    publish(std::move(refused));
    return QtFuture::makeReadyFuture();
  }
  return run().future();
}

LoopTask<> NetworkScanNotifier::run() {
  auto alive = alive_;
  auto started = state_;
  started.isScanning = true;
  started.error.reset();
  publish(std::move(started));
  try {
    auto call = core_.scanDevices(state_.range);
    const QList<NetworkDeviceData> devices = co_await awaitFuture(call);
    if (!*alive) co_return;
    auto done = state_;
    done.isScanning = false;
    done.scanned = true;
    done.devices = devices;
    publish(std::move(done));
  } catch (...) {
    if (!*alive) co_return;
    auto failed = state_;
    failed.isScanning = false;
    failed.error = exceptionText(std::current_exception());
    publish(std::move(failed));
  }
}

}  // namespace zt::app::network
