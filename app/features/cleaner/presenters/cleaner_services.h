#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "features/cleaner/services/cleaner_feedback.h"
#include "features/cleaner/services/cleaner_preferences.h"
#include "features/cleaner/services/junk_category_scanner.h"
#include "features/cleaner/services/junk_core.h"
#include "features/cleaner/state/scan_results_notifier.h"

namespace zt::app {
class ProviderScope;
class ScanCache;
namespace records {
class ActivityNotifier;
class MissionRecordNotifier;
}  // namespace records
}  // namespace zt::app

namespace zt::app::cleaner {

// Everything the cleaner page works with outside its own state: the core, the stored
// preferences, the shell's feedback and records, and the desktop. Tests hand in fakes;
// fromScope() builds them on the instances the application's provider scope shares.
struct CleanerServices {
  std::unique_ptr<JunkCore> core;
  std::shared_ptr<CleanerPreferences> preferences;
  std::unique_ptr<CleanerFeedback> feedback;
  // Store the move-to-Trash choice (delete_to_trash) and the downloads age (downloads_old_days).
  std::function<void(bool)> writeDeleteToTrash;
  std::function<void(int)> writeDownloadsOldDays;
  InterfaceCacheScan cloudCaches;
  InterfaceCacheScan devToolCaches;
  ScanResultsNotifier::PathExists pathExists;
  // The record stores the views read; absent ones read as empty.
  records::ActivityNotifier* activity = nullptr;
  records::MissionRecordNotifier* missionRecord = nullptr;
  // Where the held junk-scan result is offered for forgetting (the settings' scan cache).
  ScanCache* scanCache = nullptr;
  // Shows the Trash of a home folder (nothing without one).
  std::function<void(const std::optional<QString>&)> openTrash;
  std::function<std::optional<QString>()> home;
  // Whatever the pieces above lean on and nobody else owns.
  std::vector<std::shared_ptr<void>> keepAlive;

  static CleanerServices fromScope(ProviderScope& scope);
};

}  // namespace zt::app::cleaner
