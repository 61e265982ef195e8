#include "features/apps/state/uninstall_notifier.h"

#include <QPointer>

#include "core/log/error_text.h"
#include "features/apps/models/app_labels.h"
#include "features/apps/models/leftover_selection.h"

namespace zt::app::apps {

UninstallNotifier::UninstallNotifier(std::shared_ptr<AppsCore> core,
                                     InstalledAppsNotifier& installed,
                                     std::shared_ptr<AppsFeedback> feedback, Options options,
                                     QObject* parent)
    : QObject(parent),
      core_(std::move(core)),
      installed_(installed),
      feedback_(std::move(feedback)),
      options_(std::move(options)) {}

QFuture<void> UninstallNotifier::startUninstall(const InstalledAppData& app) {
  if (state_.status == UninstallStatus::uninstalling) return QtFuture::makeReadyFuture();
  return start(app).future();
}

LoopTask<void> UninstallNotifier::start(InstalledAppData app) {
  QPointer<UninstallNotifier> self(this);
  const quint64 flow = ++flow_;
  UninstallState fresh;
  fresh.status = UninstallStatus::scanningLeftovers;
  fresh.appName = app.name();
  fresh.appPath = app.path();
  fresh.bundleId = app.bundleId();
  fresh.appSize = cappedSize(app.size());
  publish(std::move(fresh));

  if (options_.isLinux) {
    std::optional<QString> plan;
    try {
      QFuture<std::optional<QString>> asked = options_.linuxPlanOf(app.path());
      plan = co_await awaitFuture(asked);
    } catch (...) {
    }
    if (!self || flow != flow_) co_return;
    UninstallState planned = state_;
    planned.linuxPlan = plan;
    planned.linuxPlanRead = true;
    publish(std::move(planned));
  }

  if (hasOtherInstall(installed_.state().apps, app)) {
    UninstallState kept = state_;
    kept.status = UninstallStatus::confirming;
    kept.dataKeptForOtherInstall = true;
    publish(std::move(kept));
    co_return;
  }

  std::exception_ptr failure;
  QList<LeftoverFileData> leftovers;
  try {
    QFuture<QList<LeftoverFileData>> search = core_->findAppLeftovers(app.bundleId(), app.name());
    leftovers = co_await awaitFuture(search);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self || flow != flow_) co_return;
  if (failure) {
    fail(failure, false);
    co_return;
  }
  UninstallState found = state_;
  found.status = UninstallStatus::confirming;
  found.leftovers = leftovers;
  for (const LeftoverFileData& leftover : leftovers) {
    if (preselectLeftover(leftover, app.bundleId(), app.name()) &&
        !found.selectedPaths.contains(leftover.path())) {
      found.selectedPaths.append(leftover.path());
    }
  }
  publish(std::move(found));
}

void UninstallNotifier::togglePath(const QString& path) {
  if (state_.refused(path)) return;
  UninstallState next = state_;
  if (!next.selectedPaths.removeAll(path)) next.selectedPaths.append(path);
  publish(std::move(next));
}

void UninstallNotifier::toggleCategory(const QString& category) {
  UninstallState next = state_;
  const bool allTicked = state_.categoryTicked(category);
  for (const LeftoverFileData& leftover : state_.leftovers) {
    if (leftover.category() != category || leftover.refusal()) continue;
    next.selectedPaths.removeAll(leftover.path());
    if (!allTicked) next.selectedPaths.append(leftover.path());
  }
  publish(std::move(next));
}

void UninstallNotifier::setToTrash(bool value) {
  UninstallState next = state_;
  next.toTrash = value;
  publish(std::move(next));
}

QFuture<void> UninstallNotifier::confirmUninstall() {
  if (state_.status != UninstallStatus::confirming || state_.planMissing()) {
    return QtFuture::makeReadyFuture();
  }
  return uninstall().future();
}

LoopTask<void> UninstallNotifier::uninstall() {
  QPointer<UninstallNotifier> self(this);
  const quint64 flow = flow_;
  UninstallState running = state_;
  running.status = UninstallStatus::uninstalling;
  publish(std::move(running));
  std::exception_ptr failure;
  UninstallResultData result;
  try {
    QFuture<UninstallResultData> call =
        core_->uninstallApp(state_.appName, state_.appPath, state_.selectedPaths, state_.toTrash);
    result = co_await awaitFuture(call);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self || flow != flow_) co_return;
  if (failure) {
    fail(failure, true);
    co_return;
  }
  UninstallState done = state_;
  done.status = UninstallStatus::complete;
  done.result = result;
  publish(std::move(done));
  if (state_.appRemoved()) {
    feedback_->addUninstallActivity(state_.appName, cappedSize(result.freedBytes()),
                                    result.failedCount() > 0);
  } else {
    feedback_->addNotUninstalledActivity(state_.appName, result.failures());
  }
  installed_.loadApps();
}

void UninstallNotifier::reset() {
  ++flow_;
  publish(UninstallState{});
}

void UninstallNotifier::fail(const std::exception_ptr& failure, bool duringUninstall) {
  UninstallState failed = state_;
  failed.status = UninstallStatus::error;
  failed.uninstallFailed = duringUninstall;
  failed.errorMessage = exceptionText(failure);
  publish(std::move(failed));
}

void UninstallNotifier::publish(UninstallState state) {
  state_ = std::move(state);
  emit stateChanged();
}

}  // namespace zt::app::apps
