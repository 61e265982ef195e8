#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "features/cleaner/services/alarm_clock.h"
#include "features/cleaner/services/cleaner_feedback.h"
#include "features/cleaner/services/cleaner_preferences.h"
#include "features/cleaner/services/junk_category_scanner.h"
#include "features/cleaner/services/junk_core.h"
#include "features/cleaner/services/maintenance_channel.h"
#include "features/cleaner/state/browser_clean_notifier.h"
#include "features/cleaner/state/cleanable_sizes_notifier.h"
#include "features/cleaner/state/projects_tab_model.h"
#include "features/cleaner/state/scan_results_notifier.h"

namespace zt::app {
// Declared here rather than included: moc reads this header and takes "linux" for the
// compiler's macro.
enum class TarvoPlatform;
TarvoPlatform currentPlatform();
}  // namespace zt::app

namespace zt::app {
class PreferenceStore;
class ProviderScope;
class ScanCache;
namespace records {
class ActivityNotifier;
class MissionRecordNotifier;
}  // namespace records
}  // namespace zt::app

namespace zt::app::cleaner {

class JunkNotifiers;

// Everything the cleaner page works with outside its own state: the core, the stored
// preferences, the shell's feedback and records, and the desktop. Tests hand in fakes;
// fromScope() builds them on the instances the application's provider scope shares.
struct CleanerServices {
  std::unique_ptr<JunkCore> core;
  std::shared_ptr<CleanerPreferences> preferences;
  // The junk scan and clean the application shares; without them the page makes its own
  // over `core`, `preferences`, `feedback`, the cache scans and `pathExists`.
  JunkNotifiers* junk = nullptr;
  std::unique_ptr<CleanerFeedback> feedback;
  // Store the move-to-Trash choice (delete_to_trash) and the downloads age (downloads_old_days).
  std::function<void(bool)> writeDeleteToTrash;
  std::function<void(int)> writeDownloadsOldDays;
  InterfaceCacheScan cloudCaches;
  InterfaceCacheScan devToolCaches;
  ScanResultsNotifier::PathExists pathExists;
  OpenBrowserGuard openBrowsers;
  // The record stores the views read; absent ones read as empty.
  records::ActivityNotifier* activity = nullptr;
  records::MissionRecordNotifier* missionRecord = nullptr;
  // Where the held junk-scan result is offered for forgetting (the settings' scan cache).
  ScanCache* scanCache = nullptr;
  // Shows the Trash of a home folder (nothing without one).
  std::function<void(const std::optional<QString>&)> openTrash;
  std::function<std::optional<QString>()> home;
  // The Maintenance tab: the host's actions (the native channel when absent), the clock of
  // their time-outs (the system's when absent), the raw store of their last runs (one in
  // memory when absent) and the measure of what the package actions free (nothing when
  // absent), on the platform whose actions are offered.
  std::unique_ptr<MaintenanceChannel> maintenanceChannel;
  std::unique_ptr<AlarmClock> clock;
  PreferenceStore* store = nullptr;
  CleanableSizesNotifier::Measure measureCleanable;
  TarvoPlatform platform = currentPlatform();
  // The Browsers tab: its scan, the running processes' names and the folders whose profile
  // lock a running browser holds;
  // absent ones find nothing (no process names: every clean is refused). Cleans go
  // through `core`.
  std::function<QFuture<BrowserScanResult>()> scanBrowserData;
  std::function<QFuture<QStringList>()> processNames;
  std::function<QStringList()> foldersInUse;
  // The Projects tab: the core's project scan (the bridge's when absent), the stored idle
  // threshold and the writers of both project preferences, and the folder chooser.
  // Cleans, scan tokens and the stored folders go through `core` and `preferences`.
  std::function<QFuture<QList<IdleProjectData>>(ProjectScanRequest)> scanProjects;
  int projectIdleDays = 30;
  std::function<void(const QStringList&)> writeProjectRoots;
  std::function<void(int)> writeProjectIdleDays;
  ProjectsTabModel::FolderChooser chooseFolder;
  // Whatever the pieces above lean on and nobody else owns.
  std::vector<std::shared_ptr<void>> keepAlive;

  static CleanerServices fromScope(ProviderScope& scope);
};

}  // namespace zt::app::cleaner
