#include "app_update/app_update_state.h"

namespace zt::kit {
namespace {

template <class T>
void take(T& field, const std::optional<T>& value) {
  if (value) field = *value;
}

template <class T>
void takeNullable(std::optional<T>& field, const std::optional<T>& value, bool clear) {
  if (clear) {
    field.reset();
  } else if (value) {
    field = value;
  }
}

}  // namespace

AppUpdateState AppUpdateState::copyWith(const Changes& changes) const {
  AppUpdateState next = *this;
  take(next.status, changes.status);
  take(next.currentVersion, changes.currentVersion);
  take(next.currentBuildNumber, changes.currentBuildNumber);
  take(next.downloadProgress, changes.downloadProgress);
  take(next.updatesManagedBySystem, changes.updatesManagedBySystem);
  if (changes.lastCheckedAt) next.lastCheckedAt = changes.lastCheckedAt;
  takeNullable(next.availableUpdate, changes.availableUpdate, changes.clearUpdate);
  takeNullable(next.downloadedInstallerPath, changes.downloadedInstallerPath,
               changes.clearDownload);
  takeNullable(next.error, changes.error, changes.clearError);
  return next;
}

}  // namespace zt::kit
