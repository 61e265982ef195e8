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

AppListing BackgroundAppsHandler::listAndRemember(QVariantList& maps) {
  AppListing apps = source_->list();
  QHash<qint64, BackgroundApp> shown;
  for (const BackgroundApp& app : apps.value_or(QList<BackgroundApp>())) {
    shown.insert(app.pid, app);
    maps.append(toMap(app));
  }
  sortByMemory(maps);
  std::lock_guard lock(mutex_);
  offered_ = std::move(shown);
  return apps;
}

void BackgroundAppsHandler::handleGetBackgroundApps(const zmkit::MethodResult& result) {
  std::weak_ptr<BackgroundAppsHandler> weak = weak_from_this();
  hostPool().start([weak, result] {
    const auto self = weak.lock();
    if (!self) {
      result.success(QVariantList());
      return;
    }
    QVariantList maps;
    const AppListing apps = self->listAndRemember(maps);
    if (apps) {
      result.success(maps);
    } else if (apps.why() == Unlisted::session) {
      result.error(QStringLiteral("sessionUnknown"),
                   QStringLiteral("This application's login session cannot be identified"));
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
  std::weak_ptr<BackgroundAppsHandler> weak = weak_from_this();
  hostPool().start([weak, pid, result] {
    const auto self = weak.lock();
    const std::optional<BackgroundApp> app = self ? self->offered(pid) : std::nullopt;
    if (!app) {
      result.success(false);
      return;
    }
    if (const QString tool = self->source_->missingActivationTool(); !tool.isEmpty()) {
      result.error(QStringLiteral("commandNotFound"), tool + QStringLiteral(" is not installed"),
                   tool);
      return;
    }
    result.success(self->source_->activate(*app));
  });
}

}  // namespace zt::host
