#include "features/cleaner/presenters/cleaner_services.h"

#include "core/bridge/bridge_service.h"
#include "core/preferences/preferences_service.h"
#include "core/providers/app_providers.h"
#include "core/records/activity_notifier.h"
#include "core/records/mission_record_notifier.h"
#include "core/shell/services/tarvo_platform.h"
#include "features/cleaner/services/browser_cleanup_service.h"
#include "features/cleaner/services/cleanable_sizes.h"
#include "features/cleaner/services/maintenance_channel.h"
#include "features/cleaner/services/trash_opener.h"
#include "features/cleaner/state/junk_notifiers.h"
#include "shared/utils/file_picker.h"
#include "shared/utils/path_text.h"
#include "shared/utils/platform_utils.h"

namespace zt::app::cleaner {

CleanerServices CleanerServices::fromScope(ProviderScope& scope) {
  records::ActivityNotifier& activity = scope.read(activityProvider);
  records::MissionRecordNotifier& mission = scope.read(missionRecordProvider);
  PreferencesService& preferences = scope.read(preferencesServiceProvider);
  CleanerServices services;
  services.core = std::make_unique<BridgeJunkCore>();
  // The scope's instance, which outlives the page.
  services.preferences = std::shared_ptr<CleanerPreferences>(
      std::shared_ptr<void>(), &scope.read(cleanerPreferencesProvider));
  services.junk = &scope.read(junkNotifiersProvider);
  services.writeDeleteToTrash = [&preferences](bool toTrash) {
    preferences.setDeleteToTrash(toTrash);
  };
  services.writeDownloadsOldDays = [&preferences](int days) {
    preferences.setDownloadsOldDays(days);
  };
  services.activity = &activity;
  services.missionRecord = &mission;
  services.scanCache = &scope.read(scanCacheProvider);
  services.openTrash = &cleaner::openTrash;
  services.home = &platform_utils::homeDirectory;
  services.maintenanceChannel = std::make_unique<NativeMaintenanceChannel>();
  if (services.platform == TarvoPlatform::linux) {
    services.maintenanceChannel = std::make_unique<CoreTrashMaintenanceChannel>(
        std::move(services.maintenanceChannel), &BridgeService::emptyTrash);
  }
  services.clock = std::make_unique<SystemAlarmClock>();
  services.store = &scope.read(sharedPreferencesProvider);
  if (services.platform == TarvoPlatform::linux) {
    services.measureCleanable = [] {
      return measureLinuxCleanable(LocalCacheFileSystem(), QStringLiteral("/"));
    };
  }
  auto browsers = std::make_shared<BrowserCleanupService>(
      UserFolders::fromEnvironment(&PlatformPaths::processEnvironment).asPathTexts(),
      currentPlatform());
  services.scanBrowserData = [browsers] { return browsers->scanBrowserDataAsync(); };
  services.foldersInUse = [browsers] { return browsers->foldersInUse(); };
  services.processNames = &coreProcessNames;
  services.scanProjects = &BridgeService::scanProjects;
  services.projectIdleDays = preferences.projectIdleDays();
  services.writeProjectRoots = [&preferences](const QStringList& roots) {
    preferences.setProjectRoots(roots);
  };
  services.writeProjectIdleDays = [&preferences](int days) {
    preferences.setProjectIdleDays(days);
  };
  // The desktop's folder chooser shows no title.
  // The chosen folder is kept and scanned as its path text.
  services.chooseFolder = [](const QString&, std::function<void(std::optional<QString>)> answer) {
    FileChooser::current().pickFolder(
        QString(), [answer = std::move(answer)](std::optional<QString> folder) {
          answer(folder ? std::optional<QString>(pathTextOf(*folder)) : std::nullopt);
        });
  };
  services.keepAlive = {browsers};
  return services;
}

}  // namespace zt::app::cleaner
