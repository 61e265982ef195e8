#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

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
// production() builds the application's own.
struct CleanerServices {
  std::unique_ptr<JunkCore> core;
  std::unique_ptr<CleanerPreferences> preferences;
  std::unique_ptr<CleanerFeedback> feedback;
  // Stores the move-to-Trash choice (preference delete_to_trash).
  std::function<void(bool)> writeDeleteToTrash;
  InterfaceCacheScan cloudCaches;
  InterfaceCacheScan devToolCaches;
  ScanResultsNotifier::PathExists pathExists;
  // The record stores the views read; absent ones read as empty.
  records::ActivityNotifier* activity = nullptr;
  records::MissionRecordNotifier* missionRecord = nullptr;
  // Shows the Trash of a home folder (nothing without one).
  std::function<void(const std::optional<QString>&)> openTrash;
  std::function<std::optional<QString>()> home;

  static CleanerServices production();
};

}  // namespace zt::app::cleaner
