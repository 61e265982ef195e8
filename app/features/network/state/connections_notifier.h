#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

#include "features/network/state/connections_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app::network {

class NetworkCore;

// The open connections while the Connections tab is shown: a refresh at once and every
// 5 seconds while polling; overlapping refreshes are allowed and the last to finish wins.
// Destroying it stops the timer and drops answers still under way.
class ConnectionsNotifier : public QObject {
  Q_OBJECT

 public:
  static constexpr int kIntervalMs = 5000;

  explicit ConnectionsNotifier(NetworkCore& core, QObject* parent = nullptr);
  ~ConnectionsNotifier() override;

  const ConnectionsState& state() const { return state_; }

  void startPolling();
  void stopPolling();
  QFuture<void> refresh();
  void setFilterProcess(const QString& text);
  void setFilterProtocol(const QString& text);
  void setFilterState(const QString& text);

 signals:
  void stateChanged();

 private:
  void publish(ConnectionsState state);
  LoopTask<> fetch();

  NetworkCore& core_;
  ConnectionsState state_;
  QTimer timer_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::network
