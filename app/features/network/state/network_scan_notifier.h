#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "features/network/state/network_scan_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app::network {

class NetworkCore;

// Discovers the devices of the local network through the core, one run at a time. The
// previous devices stay until an answer replaces them; a failure keeps them.
class NetworkScanNotifier : public QObject {
  Q_OBJECT

 public:
  // The range the settings name, read at the start of each run ("auto": the default
  // route's subnet).
  using RangeSource = std::function<QString()>;
  NetworkScanNotifier(NetworkCore& core, RangeSource range, QObject* parent = nullptr);
  ~NetworkScanNotifier() override;

  const NetworkScanState& state() const { return state_; }
  QFuture<void> discoverDevices();

 signals:
  void stateChanged();

 private:
  void publish(NetworkScanState state);
  LoopTask<> run();

  NetworkCore& core_;
  RangeSource range_;
  NetworkScanState state_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::network
