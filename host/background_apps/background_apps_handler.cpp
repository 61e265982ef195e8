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

void BackgroundAppsHandler::handleGetBackgroundApps(const zmkit::MethodResult& result) {
  answerOnBackground(weak_from_this(), result, QVariantList(),
                     [](BackgroundAppsHandler& self) { return self.source_->list(); });
}

bool BackgroundAppsHandler::isListedTarget(qint64 pid) {
  if (pid == 0 || pid == 1 || pid == ownPid_) return false;
  const QVariantList listed = source_->list();
  return std::any_of(listed.cbegin(), listed.cend(), [pid](const QVariant& app) {
    return asInteger(app.toMap().value(QStringLiteral("pid"))) == pid;
  });
}

void BackgroundAppsHandler::handleQuitApp(qint64 pid, bool force,
                                          const zmkit::MethodResult& result) {
  answerOnBackground(weak_from_this(), result, false, [pid, force](BackgroundAppsHandler& self) {
    return self.isListedTarget(pid) && self.source_->quit(pid, force);
  });
}

void BackgroundAppsHandler::handleActivateApp(qint64 pid, const zmkit::MethodResult& result) {
  answerOnBackground(weak_from_this(), result, false, [pid](BackgroundAppsHandler& self) {
    return self.isListedTarget(pid) && self.source_->activate(pid);
  });
}

}  // namespace zt::host
