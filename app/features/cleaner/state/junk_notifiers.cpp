#include "features/cleaner/state/junk_notifiers.h"

#include "core/providers/app_providers.h"
#include "core/shell/services/tarvo_platform.h"
#include "features/cleaner/services/browser_cleanup_service.h"
#include "features/cleaner/services/cloud_cache_service.h"
#include "features/cleaner/services/dev_tools_cache_service.h"
#include "features/cleaner/services/shell_cleaner_feedback.h"
#include "shared/places/user_folders.h"
#include "shared/utils/path_text.h"

namespace zt::app::cleaner {

JunkNotifiers::JunkNotifiers(JunkCore& core, CleanerPreferences& preferences,
                             CleanerFeedback& feedback, InterfaceCacheScan cloudCaches,
                             InterfaceCacheScan devToolCaches,
                             ScanResultsNotifier::PathExists pathExists,
                             OpenBrowserGuard openBrowsers)
    : scanner_(core, preferences, std::move(cloudCaches), std::move(devToolCaches),
               std::move(openBrowsers)),
      results_(preferences, std::move(pathExists)),
      scan_(core, scanner_, results_, preferences, feedback),
      clean_(core, results_, scan_, feedback) {}

bool JunkNotifiers::busy() const {
  return scan_.scanning() || clean_.state().status == CleanStatus::cleaning;
}

namespace {

// The notifiers with what they are built on, torn down in the reverse order.
struct HeldJunk {
  std::unique_ptr<JunkCore> core;
  std::unique_ptr<CleanerFeedback> feedback;
  std::shared_ptr<CloudCacheService> cloud;
  std::shared_ptr<DevToolsCacheService> devTools;
  std::shared_ptr<BrowserCleanupService> browsers;
  std::unique_ptr<JunkNotifiers> notifiers;
};

// The folders running browsers hold, as the Browsers tab judges them; none when the process
// list comes back empty (a failed list fails the future, which the scanner reads the same way).
OpenBrowserGuard openBrowserGuard(std::shared_ptr<BrowserCleanupService> browsers) {
  OpenBrowserGuard guard;
  guard.folders = [browsers] {
    return browsers->heldFolders(QSet<BrowserKind>(kBrowsers.begin(), kBrowsers.end()));
  };
  guard.heldFolders = [browsers] {
    return coreProcessNames().then(
        [browsers](const QStringList& names) -> std::optional<QList<BrowserFolder>> {
          if (names.isEmpty()) return std::nullopt;
          return browsers->heldFolders(runningBrowsers(names));
        });
  };
  return guard;
}

}  // namespace

const Provider<JunkNotifiers> junkNotifiersProvider{
    QStringLiteral("junkNotifiers"), [](ProviderScope& scope) {
      auto held = std::make_shared<HeldJunk>();
      held->core = std::make_unique<BridgeJunkCore>();
      held->feedback = std::make_unique<ShellCleanerFeedback>(ShellCleanerFeedback::Services{
          scope.read(soundServiceProvider), scope.read(notificationServiceProvider),
          scope.read(activityProvider), scope.read(healthScoreProvider),
          scope.read(missionRecordProvider)});
      // The interface-side scanners work in path texts, as the core's findings do.
      const UserFolders folders =
          UserFolders::fromEnvironment(&PlatformPaths::processEnvironment).asPathTexts();
      held->cloud = std::make_shared<CloudCacheService>(folders, currentPlatform());
      held->devTools = std::make_shared<DevToolsCacheService>(folders, currentPlatform());
      held->browsers = std::make_shared<BrowserCleanupService>(folders, currentPlatform());
      held->notifiers = std::make_unique<JunkNotifiers>(
          *held->core, scope.read(cleanerPreferencesProvider), *held->feedback,
          held->cloud->asCategoryScan(), held->devTools->asCategoryScan(),
          ScanResultsNotifier::PathExists(), openBrowserGuard(held->browsers));
      held->notifiers->results().setHomeFolder(folders.home);
      return std::shared_ptr<JunkNotifiers>(held, held->notifiers.get());
    }};

}  // namespace zt::app::cleaner
