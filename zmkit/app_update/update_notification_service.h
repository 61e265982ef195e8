#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app_update/desktop_notifier.h"
#include "app_update/update_log.h"
#include "app_update/update_preferences.h"

namespace zt::kit {

// Posts the one operating-system notification of a new release: at most once per version in
// a run and, through `zelmor_update_last_notified_version`, once across runs.
class UpdateNotificationService {
 public:
  static constexpr quint32 kNotificationId = 1001;

  UpdateNotificationService(std::shared_ptr<DesktopNotifier> notifier,
                            std::shared_ptr<UpdatePreferences> preferences, UpdateLog log);

  // Once: hooks up the tap action. When notifications cannot be shown the service stays
  // uninitialised and posts nothing this run.
  void initialize(std::function<void()> onTap);
  bool initialized() const { return initialized_; }
  void notifyUpdateAvailable(const QString& body, const QString& title, const QString& version);

 private:
  std::shared_ptr<DesktopNotifier> notifier_;
  std::shared_ptr<UpdatePreferences> preferences_;
  UpdateLog log_;
  std::optional<QString> notifiedThisRun_;
  bool initialized_ = false;
  bool initializing_ = false;
};

}  // namespace zt::kit
