#include "background_apps/background_apps_handler.h"

#include "channels/background.h"
#include "channels/channel_args.h"

namespace zt::host {

void BackgroundAppsHandler::route(const zmkit::MethodCall& call,
                                  const zmkit::MethodResult& result) {
  if (call.method == QLatin1String("getBackgroundApps")) {
    handleGetBackgroundApps(result);
    return;
  }
  if (call.method == QLatin1String("quitApp") || call.method == QLatin1String("activateApp")) {
    const auto pid = intArg(call.arguments, QStringLiteral("pid"));
    if (!pid) {
      result.success(false);
    } else if (call.method == QLatin1String("quitApp")) {
      handleQuitApp(*pid, boolArg(call.arguments, QStringLiteral("force")).value_or(false), result);
    } else {
      handleActivateApp(*pid, result);
    }
    return;
  }
  result.notImplemented();
}

std::optional<QVariantList> BackgroundAppsHandler::listAndRemember() {
  const std::optional<QList<BackgroundApp>> apps = source_->list();
  QHash<qint64, BackgroundApp> shown;
  QVariantList maps;
  for (const BackgroundApp& app : apps.value_or(QList<BackgroundApp>())) {
    shown.insert(app.pid, app);
    maps.append(toMap(app));
  }
  sortByMemory(maps);
  std::lock_guard lock(mutex_);
  offered_ = std::move(shown);
  if (!apps) return std::nullopt;
  return maps;
}

void BackgroundAppsHandler::handleGetBackgroundApps(const zmkit::MethodResult& result) {
  std::weak_ptr<BackgroundAppsHandler> weak = weak_from_this();
  hostPool().start([weak, result] {
    const auto self = weak.lock();
    if (!self) {
      result.success(QVariantList());
      return;
    }
    if (const std::optional<QVariantList> maps = self->listAndRemember()) {
      result.success(*maps);
    } else {
      result.error(QStringLiteral("notAvailable"),
                   QStringLiteral("The desktop's window list cannot be read"));
    }
  });
}

std::optional<BackgroundApp> BackgroundAppsHandler::offered(qint64 pid) {
  if (pid == 0 || pid == 1 || pid == ownPid_) return std::nullopt;
  std::lock_guard lock(mutex_);
  const auto found = offered_.constFind(pid);
  if (found == offered_.cend()) return std::nullopt;
  return *found;
}

void BackgroundAppsHandler::handleQuitApp(qint64 pid, bool force,
                                          const zmkit::MethodResult& result) {
  answerOnBackground(weak_from_this(), result, false, [pid, force](BackgroundAppsHandler& self) {
    const std::optional<BackgroundApp> app = self.offered(pid);
    return app && self.source_->quit(*app, force);
  });
}

void BackgroundAppsHandler::handleActivateApp(qint64 pid, const zmkit::MethodResult& result) {
  answerOnBackground(weak_from_this(), result, false, [pid](BackgroundAppsHandler& self) {
    const std::optional<BackgroundApp> app = self.offered(pid);
    return app && self.source_->activate(*app);
  });
}

}  // namespace zt::host
