#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "features/cleaner/providers/scan_results_notifier.h"
#include "features/cleaner/services/cleaner_feedback.h"
#include "features/cleaner/services/cleaner_preferences.h"
#include "features/cleaner/services/junk_category_scanner.h"
#include "features/cleaner/services/junk_core.h"

namespace zt::app::records {
class ActivityNotifier;
class MissionRecordNotifier;
}  // namespace zt::app::records

namespace zt::app::cleaner {

// Everything the cleaner page works with outside its own state: the core, the stored
// preferences, the shell's feedback and records, and the desktop. Tests hand in fakes;
// production() builds them on the application's shared services.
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
  // Shows the Trash of a home folder (nothing without one).
  std::function<void(const std::optional<QString>&)> openTrash;
  std::function<std::optional<QString>()> home;
  // Whatever the pieces above lean on and nobody else owns.
  std::vector<std::shared_ptr<void>> keepAlive;

  static CleanerServices production();
};

}  // namespace zt::app::cleaner
