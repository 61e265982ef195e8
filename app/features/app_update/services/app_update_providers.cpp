#include "features/app_update/services/app_update_providers.h"

#include "core/account/portal_address.h"
#include "core/log/log.h"
#include "core/preferences/preference_store.h"
#include "core/providers/app_providers.h"
#include "features/app_update/services/app_update_log.h"
#include "features/app_update/services/preference_update_store.h"
#include "services/desktop_opener.h"

namespace zt::app {
namespace {

const QString kProductName = QStringLiteral("Zelmor Tarvo");

std::shared_ptr<kit::UpdatePreferences> updatePreferences(ProviderScope& scope) {
  return std::make_shared<kit::UpdatePreferences>(
      std::make_shared<PreferenceUpdateStore>(scope.read(sharedPreferencesProvider)));
}

}  // namespace

void AppUpdateDependencies::dispose() const {
  if (service) service->dispose();
}

kit::PackageInfo tarvoPackageInfo() {
  return {QStringLiteral(ZT_APP_VERSION), QStringLiteral(ZT_APP_BUILD_NUMBER)};
}

kit::UpdateServiceConfig tarvoUpdateConfig(const QString& portalText) {
  kit::UpdateServiceConfig config;
  const std::optional<QUrl> portal = acceptedPortalAddress(portalText);
  if (!portal) {
    Log::warning(QStringLiteral("Portal address ignored: only https:// is accepted"),
                 kit::kUpdateLogTag);
  }
  config.baseUrl = portal.value_or(QUrl(kDefaultPortal));
  config.package = tarvoPackageInfo();
  return config;
}

const Provider<AppUpdateDependencies> appUpdateDependenciesProvider{
    QStringLiteral("appUpdateDependencies"), [](ProviderScope& scope) {
      auto dependencies = std::make_shared<AppUpdateDependencies>();
      const QVariant portal = scope.read(sharedPreferencesProvider).value(kPortalPreferenceKey);
      const kit::UpdateServiceConfig config =
          tarvoUpdateConfig(portal.isValid() ? portal.toString() : kDefaultPortal);
      dependencies->portal = config.baseUrl;
      dependencies->service = std::make_shared<kit::AppUpdateService>(config, &logAppUpdate);
      dependencies->backend = std::make_shared<kit::ServiceUpdateBackend>(dependencies->service);
      dependencies->revealer =
          std::make_shared<kit::FileRevealer>(kit::InstallContext::current().os, &logAppUpdate);
      dependencies->preferences = updatePreferences(scope);
      return dependencies;
    }};

const Provider<kit::AppUpdateController> appUpdateControllerProvider{
    QStringLiteral("appUpdateController"), [](ProviderScope& scope) {
      const AppUpdateDependencies& dependencies = scope.read(appUpdateDependenciesProvider);
      auto* controller = new kit::AppUpdateController(
          dependencies.backend, dependencies.preferences, &logAppUpdate, dependencies.revealer);
      return std::shared_ptr<kit::AppUpdateController>(
          controller, [service = dependencies.service](kit::AppUpdateController* gone) {
            gone->dispose();
            if (service) service->dispose();
            delete gone;
          });
    }};

const Provider<kit::UpdateNotificationService> updateNotificationServiceProvider{
    QStringLiteral("updateNotificationService"), [](ProviderScope& scope) {
      return std::make_shared<kit::UpdateNotificationService>(
          std::make_shared<kit::FreedesktopNotifier>(kProductName, &logAppUpdate),
          updatePreferences(scope), &logAppUpdate);
    }};

void startAppUpdates(kit::AppUpdateController& controller) {
  try {
    controller.start();
  } catch (const std::exception& error) {
    Log::error(QStringLiteral("Update checker failed to start: ") + QString::fromUtf8(error.what()),
               kit::kUpdateLogTag);
    return;
  }
  if (!controller.autoCheck()) {
    Log::info(QStringLiteral("Automatic update checks are off: no update request at launch"),
              kit::kUpdateLogTag);
  }
}

bool openDownloadPage(const AppUpdateDependencies& dependencies) {
  QUrl page = dependencies.portal;
  page.setPath(page.path() + QStringLiteral("/downloads"));
  page.setQuery(QString());
  page.setFragment(QString());
  return kit::DesktopOpener::current().openUrl(page);
}

}  // namespace zt::app
