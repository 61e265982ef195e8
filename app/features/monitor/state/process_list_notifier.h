#pragma once

#include <QFuture>
#include <QObject>
#include <QTimer>
#include <memory>

#include "features/monitor/services/monitor_core.h"
#include "features/monitor/state/process_list_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app::monitor {

// The running processes, read at once and every 5 seconds while the Processes tab is
// shown (the notifier lives exactly that long), with the sort, search, selection and
// ending a process. A first listing that has measured no process's share of the processor
// is read again a second later, so the figures do not wait for the next round. A failed
// refresh keeps the last list and logs a warning.
class ProcessListNotifier : public QObject {
  Q_OBJECT

 public:
  static constexpr int kIntervalMs = 5000;
  // How long after an unmeasured first listing the processes are read again.
  static constexpr int kMeasureAgainMs = 1000;

  // `ownPid`: this application's process, which is never signalled.
  ProcessListNotifier(MonitorCore& core, qint64 ownPid, QObject* parent = nullptr);
  ~ProcessListNotifier() override;

  const ProcessListState& state() const { return state_; }
  bool polling() const { return timer_.isActive(); }

  QFuture<void> refresh();
  // The first listing, measured once more when it had no figures; done with or without
  // an error.
  QFuture<void> firstListing() const { return firstListing_; }
  // The same field again flips the direction; another field sorts it descending.
  void setSortField(ProcessSortField field);
  void setSearchQuery(const QString& text);
  void selectProcess(std::optional<qint64> pid);
  // Sends SIGKILL (force) or SIGTERM; answers true when the core delivered it, after the
  // list has been read again and the selection cleared. Process 0, 1 and this application
  // are refused without asking the core.
  QFuture<bool> killProcess(qint64 pid, bool force);

  // Whether a process may be signalled at all.
  static bool signallable(qint64 pid, qint64 ownPid);

 signals:
  void stateChanged();

 private:
  LoopTask<> refreshOnce();
  LoopTask<bool> killFlow(qint64 pid, bool force);
  void publish(ProcessListState state);

  MonitorCore& core_;
  qint64 ownPid_;
  ProcessListState state_;
  QTimer timer_;
  QFuture<void> firstListing_;
  bool measuredAgain_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::monitor
