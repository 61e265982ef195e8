#include "features/app_update/state/update_notification_controller.h"

#include "app_update/update_screen_texts.h"
#include "core/log/log.h"

namespace zt::app {

UpdateNotificationController::UpdateNotificationController(kit::UpdateNotificationService& service,
                                                           LabelsBuilder labels,
                                                           FocusQuery windowFocused,
                                                           std::function<void()> onTap,
                                                           QObject* parent)
    : QObject(parent),
      service_(service),
      labels_(std::move(labels)),
      windowFocused_(std::move(windowFocused)),
      onTap_(std::move(onTap)) {}

void UpdateNotificationController::attach(kit::AppUpdateController& controller) {
  detach();
  controller_ = &controller;
  lastSeen_ = controller.state();
  connection_ = connect(&controller, &kit::AppUpdateController::stateChanged, this, [this] {
    if (!controller_) return;
    const kit::AppUpdateState current = controller_->state();
    const std::optional<kit::AppUpdateState> previous = lastSeen_;
    lastSeen_ = current;
    onStateChanged(previous, current);
  });
}

void UpdateNotificationController::detach() {
  disconnect(connection_);
  controller_.clear();
}

void UpdateNotificationController::initialize() { service_.initialize(onTap_); }

void UpdateNotificationController::onStateChanged(
    const std::optional<kit::AppUpdateState>& previous, const kit::AppUpdateState& current) {
  using kit::UpdateStatus;
  if (current.status != UpdateStatus::updateAvailable || !current.availableUpdate) return;
  if (previous && previous->status == UpdateStatus::updateAvailable) return;
  const kit::AppVersion& release = *current.availableUpdate;
  if (lastAskedVersion_ == release.version) return;
  if (windowFocused_ && windowFocused_()) {
    Log::info(QStringLiteral("Update %1 available; window focused so no OS notification")
                  .arg(release.version),
              kit::kUpdateLogTag);
    return;
  }
  const kit::UpdateLabels labels = labels_();
  const QString name = kit::releaseDisplayName(release, labels);
  Log::info(QStringLiteral("Requesting OS notification for update %1").arg(release.version),
            kit::kUpdateLogTag);
  lastAskedVersion_ = release.version;
  if (release.isCritical) {
    service_.notifyUpdateAvailable(labels.criticalSecurityFixes(name), labels.criticalAvailable,
                                   release.version);
  } else {
    service_.notifyUpdateAvailable(labels.versionAvailable(name), labels.available,
                                   release.version);
  }
}

}  // namespace zt::app
