#pragma once

#include <QObject>
#include <memory>

#include "features/network/state/port_scan_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app::network {

class NetworkCore;

// The port scanner's state for the whole run: checks the target, picks the ports of the
// preset or the custom field and hands them to the core, one run at a time.
class PortScanNotifier : public QObject {
  Q_OBJECT

 public:
  // `timeoutSeconds`: the stored per-attempt time-out, read once.
  PortScanNotifier(NetworkCore& core, int timeoutSeconds, QObject* parent = nullptr);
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

  NetworkCore& core_;
  PortScanState state_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::network
