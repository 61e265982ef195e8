#include "app_update/update_notification_service.h"

namespace zt::kit {

UpdateNotificationService::UpdateNotificationService(std::shared_ptr<DesktopNotifier> notifier,
                                                     std::shared_ptr<UpdatePreferences> preferences,
                                                     UpdateLog log)
    : notifier_(std::move(notifier)),
      preferences_(std::move(preferences)),
      log_(log ? std::move(log) : [](UpdateLogLevel, const QString&, const QString&) {}) {}

void UpdateNotificationService::initialize(std::function<void()> onTap) {
  if (initialized_ || initializing_) return;
  initializing_ = true;
  if (!notifier_ || !notifier_->initialize(std::move(onTap))) {
    log_(UpdateLogLevel::info,
         QStringLiteral("Desktop notifications are not available: no update notification "
                        "this run"),
         kUpdateLogTag);
    return;
  }
  initialized_ = true;
}

void UpdateNotificationService::notifyUpdateAvailable(const QString& body, const QString& title,
                                                      const QString& version) {
  if (!initialized_ || notifiedThisRun_ == version) return;
  notifiedThisRun_ = version;
  if (preferences_->readLastNotifiedVersion() == version) return;
  preferences_->writeLastNotifiedVersion(version);
  notifier_->post(kNotificationId, title, body);
}

}  // namespace zt::kit
