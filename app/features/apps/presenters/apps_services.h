#pragma once

#include <QString>
#include <memory>

#include "features/apps/services/app_icon_service.h"
#include "features/apps/services/app_launcher.h"
#include "features/apps/services/apps_core.h"
#include "features/apps/services/apps_desktop.h"
#include "features/apps/services/apps_feedback.h"
#include "features/apps/services/installed_files.h"
#include "features/apps/services/running_check.h"
#include "features/apps/state/browser_extensions_notifier.h"
#include "features/apps/state/installed_apps_notifier.h"
#include "features/apps/state/startup_notifier.h"
#include "features/apps/state/system_addons_notifier.h"
#include "features/apps/state/uninstall_notifier.h"

namespace zt::app {
class ProviderScope;
}

namespace zt::app::apps {

// What the page works with; tests hand in their own.
struct AppsServices {
  AppsCore* core = nullptr;
  AppIconService* icons = nullptr;
  // What a Linux application installed; none elsewhere.
  InstalledFilesService* files = nullptr;
  RunningCheck running;
  // Starts an application ("Open"); the desktop's default handler when none is given.
  std::shared_ptr<AppLauncher> launcher;
  InstalledAppsNotifier* installed = nullptr;
  UninstallNotifier* uninstall = nullptr;
  StartupNotifier* startup = nullptr;
  SystemAddonsNotifier* addons = nullptr;
  BrowserExtensionsNotifier* extensions = nullptr;
  std::shared_ptr<AppsDesktop> desktop;
  std::shared_ptr<AppsFeedback> feedback;
  QString home;

  static AppsServices fromScope(ProviderScope& scope);
};

}  // namespace zt::app::apps
