#pragma once

#include <QFuture>
#include <QObject>
#include <memory>

#include "features/monitor/services/background_apps_host.h"
#include "features/monitor/services/monitor_feedback.h"
#include "features/monitor/state/background_apps_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app::monitor {

// The background applications, read on demand (the tab's first showing with nothing
// loaded, refresh, after a quit or an activation) and kept for the whole run. Quits are
// written to the activity log.
class BackgroundAppsNotifier : public QObject {
  Q_OBJECT

 public:
  // `ownPid`: this application's process, which is never asked to quit.
  BackgroundAppsNotifier(BackgroundAppsHost& host, MonitorFeedback& feedback, qint64 ownPid,
                         QObject* parent = nullptr);
  ~BackgroundAppsNotifier() override;

  const BackgroundAppsState& state() const { return state_; }

  QFuture<void> refresh();
  // True when the host quit the application; then it is recorded and the list read again.
  QFuture<bool> quitApp(const BackgroundApp& app, bool force);
  // True when the host brought it to the front; otherwise the user is told, naming the
  // missing program where that is why.
  QFuture<bool> activateApp(qint64 pid);
  // Asks every listed application to quit gracefully, one after the other, records the
  // ones that did quit (count and memory) and reads the list again.
  QFuture<void> quitAll();

 signals:
  void stateChanged();

 private:
  LoopTask<> refreshOnce();
  LoopTask<bool> quitFlow(BackgroundApp app, bool force);
  LoopTask<bool> activateFlow(qint64 pid);
  LoopTask<> quitAllFlow();
  void publish(BackgroundAppsState state);
  void failed(const QString& code, const QString& error);
  void activationFailed(qint64 pid, const QString& missingTool);
  bool mayQuit(qint64 pid) const;

  BackgroundAppsHost& host_;
  MonitorFeedback& feedback_;
  qint64 ownPid_;
  BackgroundAppsState state_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::monitor
