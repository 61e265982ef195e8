#pragma once

#include <QObject>
#include <memory>

#include "features/network/state/wifi_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app::network {

class NetworkCore;
class WifiHost;

// Reads the Wi-Fi connection and nearby networks from the host, and from the core only
// when the host gives no answer at all. An empty scan is asked again once after a pause.
// When the host lacks the program it reads with, nothing is known: neither "not connected"
// nor an empty scan, but the missing program.
class WifiNotifier : public QObject {
  Q_OBJECT

 public:
  static constexpr int kEmptyScanRetryMs = 600;

  WifiNotifier(WifiHost& host, NetworkCore& core, int emptyScanRetryMs = kEmptyScanRetryMs,
               QObject* parent = nullptr);
  ~WifiNotifier() override;

  const WifiState& state() const { return state_; }

  QFuture<void> loadInfo();
  QFuture<void> scanNetworks();
  // The connection, the scan, then the connection again.
  QFuture<void> refreshAll();

 signals:
  void stateChanged();

 private:
  void publish(WifiState state);
  // A failure as the state keeps it: the host's missing program, or the failure's text.
  static void recordFailure(WifiState& state, const std::exception_ptr& failure);
  LoopTask<> readInfo();
  LoopTask<> scan();
  LoopTask<> refreshSteps();

  WifiHost& host_;
  NetworkCore& core_;
  int retryMs_;
  WifiState state_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::network
