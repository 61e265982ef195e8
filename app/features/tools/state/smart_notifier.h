#pragma once

#include <QFuture>
#include <QObject>
#include <memory>

#include "features/tools/models/platform_kind.h"
#include "features/tools/models/smart_drive.h"
#include "shared/utils/loop_task.h"
#include "shared/utils/program_runner.h"

namespace zt::app::tools {

// Finds the internal drives with their identity, temperature, health and S.M.A.R.T.
// attributes. macOS gathers them from the system profiler, the I/O registry, smartctl when
// installed and diskutil, each later source refining the earlier ones; Linux lists the
// disks with lsblk and reads smartctl when installed. Commands run one after the other; a
// scan that ends after the notifier is gone writes nothing.
class SmartNotifier : public QObject {
  Q_OBJECT

 public:
  SmartNotifier(std::shared_ptr<ProgramRunner> runner, TarvoPlatform platform,
                QObject* parent = nullptr);

  const SmartState& state() const { return state_; }
  QFuture<void> scan() { return run().future(); }
  void selectDrive(int index);

 signals:
  void stateChanged();

 private:
  LoopTask<void> run();
  void publish(SmartState next);

  std::shared_ptr<ProgramRunner> runner_;
  TarvoPlatform platform_;
  SmartState state_;
};

}  // namespace zt::app::tools
