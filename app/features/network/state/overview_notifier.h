#pragma once

#include <QObject>
#include <memory>

#include "features/network/state/overview_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app::network {

class ConnectionInfoReader;
class InterfaceLister;

// The overview's interface list and connection facts: read when it is made (the overview
// is shown), kept while it lives, never read again.
class OverviewNotifier : public QObject {
  Q_OBJECT

 public:
  OverviewNotifier(InterfaceLister& interfaces, ConnectionInfoReader& reader,
                   QObject* parent = nullptr);
  ~OverviewNotifier() override;

  const OverviewState& state() const { return state_; }
  // Completes when both readings are in.
  QFuture<void> loaded() const { return loaded_; }

 signals:
  void stateChanged();

 private:
  LoopTask<> load();

  InterfaceLister& interfaces_;
  ConnectionInfoReader& reader_;
  OverviewState state_;
  QFuture<void> loaded_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::network
