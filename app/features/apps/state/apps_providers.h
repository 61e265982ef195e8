#pragma once

#include "core/providers/provider_scope.h"
#include "features/apps/services/app_icon_service.h"
#include "features/apps/services/app_launcher.h"
#include "features/apps/services/apps_core.h"
#include "features/apps/services/apps_feedback.h"
#include "features/apps/services/installed_files.h"
#include "features/apps/services/running_check.h"
#include "features/apps/state/browser_extensions_notifier.h"
#include "features/apps/state/installed_apps_notifier.h"
#include "features/apps/state/startup_notifier.h"
#include "features/apps/state/system_addons_notifier.h"
#include "features/apps/state/uninstall_notifier.h"

namespace zt::app::apps {

// The page's seams, overridable in tests.
extern const Provider<AppsCore> appsCoreProvider;
extern const Provider<AppsFeedback> appsFeedbackProvider;
extern const Provider<AppIconService> appIconServiceProvider;
extern const Provider<RunningCheck> runningCheckProvider;
extern const Provider<AppLauncher> appLauncherProvider;
extern const Provider<InstalledFilesService> installedFilesProvider;
extern const Provider<SystemAddonService> systemAddonServiceProvider;
extern const Provider<BrowserExtensionService> browserExtensionServiceProvider;

// The five lists, each for the whole run.
extern const Provider<InstalledAppsNotifier> installedAppsProvider;
extern const Provider<UninstallNotifier> uninstallProvider;
extern const Provider<StartupNotifier> startupProvider;
extern const Provider<SystemAddonsNotifier> systemAddonsProvider;
extern const Provider<BrowserExtensionsNotifier> browserExtensionsProvider;

}  // namespace zt::app::apps
