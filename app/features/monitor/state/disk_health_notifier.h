#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "features/monitor/models/disk_health_entry.h"
#include "features/monitor/services/monitor_core.h"
#include "shared/utils/loop_task.h"

namespace zt::app::monitor {

// The disks as the core judged them at the first read of the run: loading, then the
// entries (possibly none) or the error's text. Nothing reloads them.
struct DiskHealthState {
  QList<DiskHealthEntry> entries;
  bool isLoading = true;
  std::optional<QString> error;
};

class DiskHealthNotifier : public QObject {
  Q_OBJECT

 public:
  // Starts the one load.
  explicit DiskHealthNotifier(MonitorCore& core, QObject* parent = nullptr);
  ~DiskHealthNotifier() override;

  const DiskHealthState& state() const { return state_; }
  // The one load, done with the disks or the error.
  QFuture<void> loaded() const { return loaded_; }

 signals:
  void stateChanged();

 private:
  LoopTask<> load();

  MonitorCore& core_;
  DiskHealthState state_;
  QFuture<void> loaded_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::monitor
