#include "features/cleaner/state/downloads_old_days_notifier.h"

namespace zt::app::cleaner {

DownloadsOldDaysNotifier::DownloadsOldDaysNotifier(const CleanerPreferences& preferences,
                                                   Writer write, QObject* parent)
    : QObject(parent), write_(std::move(write)), days_(preferences.downloadsOldDays()) {}

bool DownloadsOldDaysNotifier::set(int days) {
  if (days == days_) return false;
  if (write_) write_(days);
  days_ = days;
  emit stateChanged();
  return true;
}

}  // namespace zt::app::cleaner
