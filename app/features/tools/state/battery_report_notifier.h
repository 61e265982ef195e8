#pragma once

#include <QFuture>
#include <QObject>
#include <memory>

#include "features/tools/models/battery_report.h"
#include "features/tools/models/platform_kind.h"
#include "shared/utils/loop_task.h"
#include "shared/utils/program_runner.h"

namespace zt::app::tools {

// Loads the battery report: the registry's battery entry on macOS, the power-supply folder
// on Linux. Each load shows the loading state at once and writes its own outcome when it
// ends; a load that ends after the notifier is gone writes nothing.
class BatteryReportNotifier : public QObject {
  Q_OBJECT

 public:
  BatteryReportNotifier(std::shared_ptr<ProgramRunner> runner, TarvoPlatform platform,
                        QString powerSupplyRoot, QObject* parent = nullptr);

  const BatteryReportState& state() const { return state_; }
  QFuture<void> loadReport() { return load().future(); }

 signals:
  void stateChanged();

 private:
  LoopTask<void> load();
  void publish(BatteryReportState next);

  std::shared_ptr<ProgramRunner> runner_;
  TarvoPlatform platform_;
  QString powerSupplyRoot_;
  BatteryReportState state_;
};

}  // namespace zt::app::tools
