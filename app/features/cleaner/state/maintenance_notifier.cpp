#include "features/cleaner/state/maintenance_notifier.h"

#include "core/log/error_text.h"
#include "core/log/log.h"
#include "core/preferences/preference_store.h"

namespace zt::app::cleaner {
namespace {

const QString kTag = QStringLiteral("Maintenance");

bool changesReclaimableSizes(MaintenanceActionType action) {
  return action == MaintenanceActionType::cleanPackageCache ||
         action == MaintenanceActionType::removeOldSnaps;
}

}  // namespace

MaintenanceNotifier::MaintenanceNotifier(Services services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
  for (MaintenanceActionType action : kMaintenanceActions) {
    bool isNumber = false;
    const qint64 ms = services_.preferences.value(lastRunKey(action)).toLongLong(&isNumber);
    if (!isNumber) continue;
    MaintenanceActionState idle;
    idle.lastRun = QDateTime::fromMSecsSinceEpoch(ms);
    state_.actions.insert(action, idle);
  }
}

// Pending replies, time-outs and resets go with their owners: nothing rings afterwards.
MaintenanceNotifier::~MaintenanceNotifier() = default;

QString MaintenanceNotifier::lastRunKey(MaintenanceActionType action) {
  return QStringLiteral("maintenance_last_run_") + maintenanceWireId(action);
}

void MaintenanceNotifier::publish(MaintenanceActionType action, MaintenanceActionState state) {
  state_ = state_.withAction(action, std::move(state));
  emit stateChanged();
}

void MaintenanceNotifier::runAction(MaintenanceActionType action) {
  const MaintenanceActionState previous = state_.actionState(action);
  if (previous.status == ActionStatus::running) return;
  resets_.erase(action);
  MaintenanceActionState running;
  running.status = ActionStatus::running;
  running.lastRun = previous.lastRun;
  publish(action, running);

  Run& run = runs_[action];
  run.id = ++nextRunId_;
  const int runId = run.id;
  run.reply = std::make_unique<QFutureWatcher<QVariantMap>>();
  connect(run.reply.get(), &QFutureWatcherBase::finished, this,
          [this, action, runId] { answered(action, runId); });
  run.deadline = services_.clock.after(maintenanceWaitLimit(action),
                                       [this, action, runId] { gaveUp(action, runId); });
  run.reply->setFuture(services_.channel.runAction(maintenanceWireId(action)));
}

void MaintenanceNotifier::checkActions() {
  check_ = std::make_unique<QFutureWatcher<QVariantMap>>();
  QFutureWatcher<QVariantMap>* watcher = check_.get();
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
    if (check_.get() != watcher) return;
    try {
      refusals_ = watcher->future().result();
    } catch (...) {
      refusals_.clear();
    }
  });
  check_->setFuture(services_.channel.checkActions());
}

bool MaintenanceNotifier::answerRefusal(MaintenanceActionType action) {
  const QVariant refusal = refusals_.value(maintenanceWireId(action));
  if (refusal.typeId() != QMetaType::QVariantMap) return false;
  if (state_.actionState(action).status == ActionStatus::running) return true;
  resets_.erase(action);
  finish(action, refusal.toMap());
  return true;
}

bool MaintenanceNotifier::current(MaintenanceActionType action, int runId) const {
  const auto found = runs_.find(action);
  return found != runs_.end() && found->second.id == runId;
}

void MaintenanceNotifier::answered(MaintenanceActionType action, int runId) {
  if (!current(action, runId)) return;  // given up on already
  // The watcher is still delivering this signal: it goes once the loop is back.
  QFutureWatcher<QVariantMap>* watcher = runs_[action].reply.release();
  watcher->deleteLater();
  runs_.erase(action);
  QVariantMap reply;
  try {
    reply = watcher->future().result();
  } catch (...) {
    fail(action, exceptionText(std::current_exception()));
    return;
  }
  finish(action, reply);
}

void MaintenanceNotifier::finish(MaintenanceActionType action, const QVariantMap& reply) {
  const auto result = MaintenanceResult::fromMap(reply);
  if (!result) {
    fail(action, QStringLiteral("malformed reply from the system"));
    return;
  }
  const bool success = reply.value(QStringLiteral("success")).toBool();
  const QString message = reply.value(QStringLiteral("message")).toString();
  Log::write(success ? LogLevel::Info : LogLevel::Warning,
             maintenanceWireId(action) + QStringLiteral(": ") +
                 result->code.value_or(QStringLiteral("no code")) + QStringLiteral(": ") + message,
             kTag);
  const QDateTime now = services_.clock.now();
  MaintenanceActionState next;
  next.result = result;
  if (success) {
    next.status = ActionStatus::success;
    next.lastRun = now;
    next.message = message;
    publish(action, next);
    services_.preferences.setValue(lastRunKey(action), now.toMSecsSinceEpoch());
    if (services_.recordActivity) services_.recordActivity(action, now);
    if (changesReclaimableSizes(action) && services_.sizesChanged) services_.sizesChanged();
  } else {
    next.status = ActionStatus::error;
    next.lastRun = state_.actionState(action).lastRun;
    next.error = message;
    publish(action, next);
  }
  scheduleReset(action);
}

void MaintenanceNotifier::fail(MaintenanceActionType action, const QString& error) {
  MaintenanceActionState failed;
  failed.status = ActionStatus::error;
  failed.lastRun = state_.actionState(action).lastRun;
  failed.error = error;
  failed.result = MaintenanceResult::fromError(error);
  publish(action, failed);
  scheduleReset(action);
}

void MaintenanceNotifier::gaveUp(MaintenanceActionType action, int runId) {
  if (!current(action, runId)) return;
  runs_.erase(action);  // a reply that still comes is dropped with its watcher
  MaintenanceActionState timedOut;
  timedOut.status = ActionStatus::error;
  timedOut.lastRun = state_.actionState(action).lastRun;
  timedOut.timeoutMinutes = static_cast<int>(maintenanceWaitLimit(action).count());
  publish(action, timedOut);
  scheduleReset(action);
}

void MaintenanceNotifier::scheduleReset(MaintenanceActionType action) {
  resets_.erase(action);
  if (state_.actionState(action).status == ActionStatus::error) return;
  resets_[action] = services_.clock.after(kResetDelay, [this, action] {
    MaintenanceActionState shown = state_.actionState(action);
    if (shown.status != ActionStatus::success && shown.status != ActionStatus::error) return;
    shown.status = ActionStatus::idle;
    publish(action, shown);
  });
}

}  // namespace zt::app::cleaner
