#pragma once

#include <memory>

#include "background_apps/background_apps_source.h"
#include "services/method_channel.h"

namespace zt::host {

// The "zelmor_tarvo/background_apps" channel: "getBackgroundApps" → list,
// "quitApp" {pid, force} → bool, "activateApp" {pid} → bool.
class BackgroundAppsHandler : public std::enable_shared_from_this<BackgroundAppsHandler> {
 public:
  BackgroundAppsHandler(std::shared_ptr<BackgroundAppsSource> source, qint64 ownPid)
      : source_(std::move(source)), ownPid_(ownPid) {}

  void route(const zmkit::MethodCall& call, const zmkit::MethodResult& result);
  void handleGetBackgroundApps(const zmkit::MethodResult& result);
  void handleQuitApp(qint64 pid, bool force, const zmkit::MethodResult& result);
  void handleActivateApp(qint64 pid, const zmkit::MethodResult& result);

 private:
  // A pid may be acted on only when it is in the current listing, and never 0, 1 or ours.
  bool isListedTarget(qint64 pid);

  std::shared_ptr<BackgroundAppsSource> source_;
  qint64 ownPid_;
};

}  // namespace zt::host
