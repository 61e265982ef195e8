#include "features/cleaner/presenters/cleaner_services.h"

#include "core/preferences/preferences_service.h"
#include "core/providers/app_providers.h"
#include "core/records/activity_notifier.h"
#include "core/records/mission_record_notifier.h"
#include "core/shell/services/notification_service.h"
#include "core/shell/services/platform_paths.h"
#include "core/shell/services/sound_service.h"
#include "features/cleaner/services/cloud_cache_service.h"
#include "features/cleaner/services/shell_cleaner_feedback.h"
#include "features/cleaner/services/trash_opener.h"
#include "main/app_services.h"
#include "shared/utils/platform_utils.h"

namespace zt::app::cleaner {

CleanerServices CleanerServices::production() {
  AppServices& app = AppServices::shared();
  CleanerServices services;
  services.core = std::make_unique<BridgeJunkCore>();
  // The application's own cleaner preferences; the shared services outlive the page.
  services.preferences =
      std::shared_ptr<CleanerPreferences>(std::shared_ptr<void>(), &app.cleanerPreferences());
  ProviderScope& shared = sharedProviderScope();
  records::ActivityNotifier& activity = shared.read(activityProvider);
  records::MissionRecordNotifier& mission = shared.read(missionRecordProvider);
  services.feedback = std::make_unique<ShellCleanerFeedback>(
      ShellCleanerFeedback::Services{SoundService::instance(), NotificationService::instance(),
                                     activity, app.healthScore(), mission});
  PreferencesService& preferences = app.preferences();
  services.writeDeleteToTrash = [&preferences](bool toTrash) {
    preferences.setDeleteToTrash(toTrash);
  };
  services.writeDownloadsOldDays = [&preferences](int days) {
    preferences.setDownloadsOldDays(days);
  };
  auto cloud = std::make_shared<CloudCacheService>(PlatformPaths::instance());
  services.cloudCaches = cloud->asCategoryScan();
  services.activity = &activity;
  services.missionRecord = &mission;
  services.openTrash = &cleaner::openTrash;
  services.home = &platform_utils::homeDirectory;
  services.keepAlive = {cloud};
  return services;
}

}  // namespace zt::app::cleaner
