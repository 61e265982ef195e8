#include "features/apps/presenters/apps_services.h"

#include "core/providers/app_providers.h"
#include "core/shell/services/tarvo_platform.h"
#include "features/apps/state/apps_providers.h"
#include "shared/utils/platform_utils.h"

namespace zt::app::apps {

AppsServices AppsServices::fromScope(ProviderScope& scope) {
  AppsServices services;
  services.core = &scope.read(appsCoreProvider);
  services.icons = &scope.read(appIconServiceProvider);
  if (currentPlatform() == TarvoPlatform::linux)
    services.files = &scope.read(installedFilesProvider);
  services.running = scope.read(runningCheckProvider);
  services.launcher =
      std::shared_ptr<AppLauncher>(&scope.read(appLauncherProvider), [](AppLauncher*) {});
  services.installed = &scope.read(installedAppsProvider);
  services.uninstall = &scope.read(uninstallProvider);
  services.startup = &scope.read(startupProvider);
  services.addons = &scope.read(systemAddonsProvider);
  services.extensions = &scope.read(browserExtensionsProvider);
  services.desktop = std::make_shared<SystemAppsDesktop>();
  services.feedback =
      std::shared_ptr<AppsFeedback>(&scope.read(appsFeedbackProvider), [](AppsFeedback*) {});
  services.home = platform_utils::homeDirectory().value_or(QString());
  return services;
}

}  // namespace zt::app::apps
