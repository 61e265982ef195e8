#include "features/cleaner/presenters/cleaner_services.h"

#include "core/data_folder/tarvo_data_dir.h"
#include "core/preferences/preferences_service.h"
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
  services.preferences = std::shared_ptr<CleanerPreferences>(std::shared_ptr<void>(), &app.cleanerPreferences());
  // Nothing else keeps a mission record yet, so the cleaner holds the one it adds to.
  auto mission = std::make_shared<records::MissionRecordNotifier>(TarvoDataDir::missionRecordPath(), &app.activity());
  services.feedback = std::make_unique<ShellCleanerFeedback>(ShellCleanerFeedback::Services{
      SoundService::instance(), NotificationService::instance(), app.activity(), app.healthScore(), *mission});
  PreferencesService& preferences = app.preferences();
  services.writeDeleteToTrash = [&preferences](bool toTrash) { preferences.setDeleteToTrash(toTrash); };
  services.writeDownloadsOldDays = [&preferences](int days) { preferences.setDownloadsOldDays(days); };
  auto cloud = std::make_shared<CloudCacheService>(PlatformPaths::instance());
  services.cloudCaches = cloud->asCategoryScan();
  services.activity = &app.activity();
  services.missionRecord = mission.get();
  services.openTrash = &cleaner::openTrash;
  services.home = &platform_utils::homeDirectory;
  services.keepAlive = {mission, cloud};
  return services;
}

}  // namespace zt::app::cleaner
