#include "features/monitor/state/background_apps_notifier.h"

#include "core/log/error_text.h"
#include "core/native/platform_error.h"

namespace zt::app::monitor {

BackgroundAppsNotifier::BackgroundAppsNotifier(BackgroundAppsHost& host, MonitorFeedback& feedback,
                                               qint64 ownPid, QObject* parent)
    : QObject(parent), host_(host), feedback_(feedback), ownPid_(ownPid) {}

BackgroundAppsNotifier::~BackgroundAppsNotifier() { *alive_ = false; }

void BackgroundAppsNotifier::publish(BackgroundAppsState state) {
  state_ = std::move(state);
  emit stateChanged();
}

bool BackgroundAppsNotifier::mayQuit(qint64 pid) const { return pid > 1 && pid != ownPid_; }

QFuture<void> BackgroundAppsNotifier::refresh() { return refreshOnce().future(); }

LoopTask<> BackgroundAppsNotifier::refreshOnce() {
  const std::shared_ptr<bool> alive = alive_;
  BackgroundAppsState loading = state_;
  loading.isLoading = true;
  loading.error.reset();
  publish(std::move(loading));
  try {
    const QFuture<QVariantList> answer = host_.list();
    const QVariantList maps = co_await awaitFuture(answer);
    if (!*alive) co_return;
    publish(BackgroundAppsState{backgroundAppsFrom(maps), false, std::nullopt, false, false});
  } catch (const native::PlatformError& error) {
    if (!*alive) co_return;
    failed(error.code(), error.text());
  } catch (...) {
    if (!*alive) co_return;
    failed(QString(), exceptionText(std::current_exception()));
  }
}

void BackgroundAppsNotifier::failed(const QString& code, const QString& error) {
  BackgroundAppsState state = state_;
  state.isLoading = false;
  state.error = error;
  const bool sessionUnknown = code == QLatin1String("sessionUnknown");
  if (sessionUnknown || code == QLatin1String("notAvailable")) {
    // An earlier list must not stay on offer once the host cannot tell any more.
    state.apps.clear();
    state.unavailable = true;
    state.sessionUnknown = sessionUnknown;
  }
  publish(std::move(state));
}

void BackgroundAppsNotifier::activationFailed(qint64 pid, const QString& missingTool) {
  QString name;
  for (const BackgroundApp& app : state_.apps) {
    if (app.pid == pid) name = app.name;
  }
  feedback_.activationFailed(name.isEmpty() ? QString::number(pid) : name, missingTool);
}

QFuture<bool> BackgroundAppsNotifier::quitApp(const BackgroundApp& app, bool force) {
  return quitFlow(app, force).future();
}

LoopTask<bool> BackgroundAppsNotifier::quitFlow(BackgroundApp app, bool force) {
  if (!mayQuit(app.pid)) co_return false;
  const std::shared_ptr<bool> alive = alive_;
  bool quit = false;
  try {
    const QFuture<bool> answer = host_.quit(app.pid, force);
    quit = co_await awaitFuture(answer);
  } catch (...) {
    co_return false;
  }
  if (!quit || !*alive) co_return quit;
  feedback_.addActivity(records::ActivityEntry::backgroundAppQuit(app.name, app.memoryBytes));
  const QFuture<void> reread = refresh();
  co_await awaitFuture(reread);
  co_return true;
}

QFuture<bool> BackgroundAppsNotifier::activateApp(qint64 pid) { return activateFlow(pid).future(); }

LoopTask<bool> BackgroundAppsNotifier::activateFlow(qint64 pid) {
  const std::shared_ptr<bool> alive = alive_;
  bool activated = false;
  QString missingTool;
  try {
    const QFuture<bool> answer = host_.activate(pid);
    activated = co_await awaitFuture(answer);
  } catch (const native::PlatformError& error) {
    if (error.code() == native::kCommandNotFound) missingTool = error.details().toString();
  } catch (...) {
  }
  if (!*alive) co_return activated;
  if (!activated) {
    // Said, not left silent: nothing came to the front.
    activationFailed(pid, missingTool);
    co_return false;
  }
  const QFuture<void> reread = refresh();
  co_await awaitFuture(reread);
  co_return true;
}

QFuture<void> BackgroundAppsNotifier::quitAll() { return quitAllFlow().future(); }

LoopTask<> BackgroundAppsNotifier::quitAllFlow() {
  const std::shared_ptr<bool> alive = alive_;
  const QList<BackgroundApp> apps = state_.apps;
  qint64 quitCount = 0;
  qint64 freedBytes = 0;
  bool failed = false;
  for (const BackgroundApp& app : apps) {
    if (!mayQuit(app.pid)) continue;
    try {
      const QFuture<bool> answer = host_.quit(app.pid, false);
      if (co_await awaitFuture(answer)) {
        ++quitCount;
        freedBytes += app.memoryBytes;
      }
    } catch (...) {
      failed = true;  // the remaining applications are not asked
      break;
    }
    if (!*alive) co_return;
  }
  if (!*alive) co_return;
  if (quitCount > 0) {
    feedback_.addActivity(records::ActivityEntry::backgroundAppsQuit(quitCount, freedBytes));
  }
  if (failed) co_return;
  const QFuture<void> reread = refresh();
  co_await awaitFuture(reread);
}

}  // namespace zt::app::monitor
