#pragma once

#include <QDateTime>
#include <QFutureWatcher>
#include <QMap>
#include <QObject>
#include <QVariantMap>
#include <functional>
#include <map>
#include <memory>

#include "features/cleaner/services/alarm_clock.h"
#include "features/cleaner/services/maintenance_channel.h"
#include "features/cleaner/state/maintenance_state.h"

namespace zt::app {
class PreferenceStore;
}

namespace zt::app::cleaner {

// Runs the maintenance actions through the native host, one run per action at a time,
// each given up after its time-out. Remembers each action's last successful run in the
// preferences (maintenance_last_run_<wire id>, milliseconds since 1970) and records it in
// the activity log. A success shows its reply for three seconds, then the last run; an
// error stays until the action runs again.
class MaintenanceNotifier : public QObject {
  Q_OBJECT

 public:
  struct Services {
    MaintenanceChannel& channel;
    AlarmClock& clock;
    PreferenceStore& preferences;
    std::function<void(MaintenanceActionType, const QDateTime&)> recordActivity;
    // Called after a run that changes what the package actions would free.
    std::function<void()> sizesChanged;
  };

  static constexpr std::chrono::seconds kResetDelay{3};

  explicit MaintenanceNotifier(Services services, QObject* parent = nullptr);
  ~MaintenanceNotifier() override;

  const MaintenanceState& state() const { return state_; }
  // Starts a run unless the action is running already.
  void runAction(MaintenanceActionType action);
  // Asks the host which actions cannot run here (no DNS cache to flush, a missing tool).
  void checkActions();
  // When the host said the action cannot run here, shows that answer as its result at once
  // (no confirmation, no administrator prompt) and answers true.
  bool answerRefusal(MaintenanceActionType action);

  static QString lastRunKey(MaintenanceActionType action);

 signals:
  void stateChanged();

 private:
  struct Run {
    int id = 0;
    std::unique_ptr<Alarm> deadline;
    std::unique_ptr<QFutureWatcher<QVariantMap>> reply;
  };

  void publish(MaintenanceActionType action, MaintenanceActionState state);
  void answered(MaintenanceActionType action, int runId);
  void gaveUp(MaintenanceActionType action, int runId);
  void finish(MaintenanceActionType action, const QVariantMap& reply);
  void fail(MaintenanceActionType action, const QString& error);
  void scheduleReset(MaintenanceActionType action);
  bool current(MaintenanceActionType action, int runId) const;

  Services services_;
  MaintenanceState state_;
  QVariantMap refusals_;
  std::unique_ptr<QFutureWatcher<QVariantMap>> check_;
  std::map<MaintenanceActionType, Run> runs_;
  std::map<MaintenanceActionType, std::unique_ptr<Alarm>> resets_;
  int nextRunId_ = 0;
};

}  // namespace zt::app::cleaner
