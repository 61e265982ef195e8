#pragma once

#include <QUrl>
#include <memory>

#include "app_update/app_update_backend.h"
#include "app_update/app_update_controller.h"
#include "app_update/app_update_service.h"
#include "app_update/file_revealer.h"
#include "app_update/update_notification_service.h"
#include "app_update/update_preferences.h"
#include "core/providers/provider_scope.h"

namespace zt::app {

// What the update controller is built on: the service behind its backend, the file
// revealer, the update settings and the portal the download page lives on.
struct AppUpdateDependencies {
  std::shared_ptr<kit::AppUpdateService> service;  // none when a test hands in a backend
  std::shared_ptr<kit::AppUpdateServiceBackend> backend;
  std::shared_ptr<kit::FileRevealer> revealer;
  std::shared_ptr<kit::UpdatePreferences> preferences;
  QUrl portal;

  // Closes the service's network client.
  void dispose() const;
};

// The running copy as the package reports it.
kit::PackageInfo tarvoPackageInfo();
// The service's settings for a portal address (the preference's text; the default portal
// when it is not an https address).
kit::UpdateServiceConfig tarvoUpdateConfig(const QString& portalText);

extern const Provider<AppUpdateDependencies> appUpdateDependenciesProvider;
// The one update controller of the run; going away closes the service.
extern const Provider<kit::AppUpdateController> appUpdateControllerProvider;
extern const Provider<kit::UpdateNotificationService> updateNotificationServiceProvider;

// Starts the update checks at launch (not awaited by the caller); a failure is logged.
void startAppUpdates(kit::AppUpdateController& controller);

// Opens the portal's download page in the browser.
bool openDownloadPage(const AppUpdateDependencies& dependencies);

}  // namespace zt::app
