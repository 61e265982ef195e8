#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "features/monitor/models/gpu_info.h"
#include "features/monitor/services/gpu_source.h"
#include "shared/utils/loop_task.h"

namespace zt::app::monitor {

// The graphics processors, read once per run: loading, then the list (possibly empty) or
// the error's text.
struct GpuState {
  QList<GpuInfo> gpus;
  bool isLoading = true;
  std::optional<QString> error;
};

class GpuNotifier : public QObject {
  Q_OBJECT

 public:
  // Starts the one load.
  explicit GpuNotifier(GpuSource& source, QObject* parent = nullptr);
  ~GpuNotifier() override;

  const GpuState& state() const { return state_; }

 signals:
  void stateChanged();

 private:
  LoopTask<> load();

  GpuSource& source_;
  GpuState state_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::monitor
