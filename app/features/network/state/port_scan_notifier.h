#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "features/network/state/port_scan_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app::network {

class NetworkCore;

// The port scanner's state for the whole run: checks the target, picks the ports of the
// preset or the custom field and hands them to the core, one run at a time.
class PortScanNotifier : public QObject {
  Q_OBJECT

 public:
  // The per-attempt time-out the settings store, read at the start of each run: a stored
  // value that changed since the last reading replaces the time-out (a time-out picked in the
  // tab stays until then).
  using TimeoutSource = std::function<std::chrono::milliseconds()>;
  PortScanNotifier(NetworkCore& core, TimeoutSource storedTimeout, QObject* parent = nullptr);
  ~PortScanNotifier() override;

  const PortScanState& state() const { return state_; }
  QList<quint16> portList() const;

  void setTarget(const QString& target);
  void setScanType(PortScanType type);
  void setCustomPorts(const QString& text);
  void setTimeoutMs(int milliseconds);
  QFuture<void> scan();

 signals:
  void stateChanged();

 private:
  void publish(PortScanState state);
  LoopTask<> run(QList<quint16> ports);

  std::optional<int> changedStoredTimeout();

  NetworkCore& core_;
  TimeoutSource storedTimeout_;
  int lastStoredMs_ = 0;
  PortScanState state_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::network
