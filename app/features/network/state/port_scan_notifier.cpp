#include "features/network/state/port_scan_notifier.h"

#include "core/log/error_text.h"
#include "features/network/services/network_core.h"

namespace zt::app::network {

namespace {

int milliseconds(const PortScanNotifier::TimeoutSource& source) {
  return static_cast<int>(source().count());
}

}  // namespace

PortScanNotifier::PortScanNotifier(NetworkCore& core, TimeoutSource storedTimeout, QObject* parent)
    : QObject(parent),
      core_(core),
      storedTimeout_(std::move(storedTimeout)),
      lastStoredMs_(milliseconds(storedTimeout_)) {
  state_.timeoutMs = lastStoredMs_;
}

PortScanNotifier::~PortScanNotifier() { *alive_ = false; }

void PortScanNotifier::publish(PortScanState state) {
  state.concurrency = PortScanState::kConcurrency;
  state_ = std::move(state);
  emit stateChanged();
}

QList<quint16> PortScanNotifier::portList() const {
  if (state_.scanType == PortScanType::custom) return parseCustomPorts(state_.customPorts);
  return presetPorts(state_.scanType);
}

void PortScanNotifier::setTarget(const QString& target) {
  auto next = state_;
  next.target = target;
  publish(std::move(next));
}

void PortScanNotifier::setScanType(PortScanType type) {
  auto next = state_;
  next.scanType = type;
  publish(std::move(next));
}

void PortScanNotifier::setCustomPorts(const QString& text) {
  auto next = state_;
  next.customPorts = text;
  publish(std::move(next));
}

void PortScanNotifier::setTimeoutMs(int milliseconds) {
  auto next = state_;
  next.timeoutMs = milliseconds;
  publish(std::move(next));
}

std::optional<int> PortScanNotifier::changedStoredTimeout() {
  const int stored = milliseconds(storedTimeout_);
  if (stored == lastStoredMs_) return std::nullopt;
  lastStoredMs_ = stored;
  return stored;
}

QFuture<void> PortScanNotifier::scan() {
  if (state_.isScanning) return QtFuture::makeReadyFuture();
  if (const auto refusal = validatePortScanTarget(state_.target)) {
    auto next = state_;
    next.error = *refusal;
    publish(std::move(next));
    return QtFuture::makeReadyFuture();
  }
  QList<quint16> ports = portList();
  if (ports.isEmpty()) return QtFuture::makeReadyFuture();
  return run(std::move(ports)).future();
}

LoopTask<> PortScanNotifier::run(QList<quint16> ports) {
  auto alive = alive_;
  auto started = state_;
  // A time-out changed in the settings counts from this run.
  if (const auto stored = changedStoredTimeout()) started.timeoutMs = *stored;
  started.isScanning = true;
  started.result.reset();
  started.error.reset();
  publish(std::move(started));
  try {
    auto call = core_.scanPorts(state_.target, ports, static_cast<quint32>(state_.timeoutMs));
    const PortScanResultData result = co_await awaitFuture(call);
    if (!*alive) co_return;
    auto done = state_;
    done.isScanning = false;
    done.result = result;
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
