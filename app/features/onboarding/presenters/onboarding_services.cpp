#include "features/onboarding/presenters/onboarding_services.h"

#include "core/providers/app_providers.h"
#include "core/shell/services/first_scan_request.h"
#include "core/shell/services/permission_service.h"
#include "core/shell/services/tarvo_platform.h"
#include "core/shell/shell_scope.h"

namespace zt::app::onboarding {

OnboardingServices OnboardingServices::fromScope(ProviderScope& scope) {
  OnboardingServices services;
  services.preferences = &scope.read(preferencesServiceProvider);
  services.themeMode = &scope.read(themeModeProvider);
  services.locale = &scope.read(localeProvider);
  services.launchAtLogin = &scope.read(launchAtLoginProvider);
  services.openPermissionSettings = [](TarvoPermission permission) {
    return PermissionService::openPermissionSettings(permission);
  };
  services.openSystemSettings = [] { return PermissionService::openSystemSettings(); };
  services.goToDashboard = [] { ShellScope::shared().router()->go(QStringLiteral("/")); };
  FirstScanRequest& firstScan = scope.read(firstScanRequestProvider);
  services.requestFirstScan = [&firstScan] { firstScan.request(); };
  services.platform = platformName();
  return services;
}

}  // namespace zt::app::onboarding
