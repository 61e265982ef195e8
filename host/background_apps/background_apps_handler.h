#pragma once

#include <QHash>
#include <memory>
#include <mutex>

#include "background_apps/background_apps_source.h"
#include "services/method_channel.h"

namespace zt::host {

// The "zelmor_tarvo/background_apps" channel: "getBackgroundApps" → list (the error
// "notAvailable" when the window list cannot be told here, "sessionUnknown" when this
// application's login session cannot), "quitApp" {pid, force} → bool, "activateApp" {pid} →
// bool (the error "commandNotFound" naming the program that bringing it to the front needs).
class BackgroundAppsHandler : public std::enable_shared_from_this<BackgroundAppsHandler> {
 public:
  BackgroundAppsHandler(std::shared_ptr<BackgroundAppsSource> source, qint64 ownPid)
      : source_(std::move(source)), ownPid_(ownPid) {}

  void route(const zmkit::MethodCall& call, const zmkit::MethodResult& result);
  void handleGetBackgroundApps(const zmkit::MethodResult& result);
  void handleQuitApp(qint64 pid, bool force, const zmkit::MethodResult& result);
  void handleActivateApp(qint64 pid, const zmkit::MethodResult& result);

 private:
  // The listing, its maps (largest memory first) in `maps`.
  AppListing listAndRemember(QVariantList& maps);
  // The application last listed under `pid`; never for 0, 1 or ours. A pid the user has
  // not been shown cannot be acted on.
  std::optional<BackgroundApp> offered(qint64 pid);

  std::shared_ptr<BackgroundAppsSource> source_;
  qint64 ownPid_;
  std::mutex mutex_;
  QHash<qint64, BackgroundApp> offered_;
};

}  // namespace zt::host
