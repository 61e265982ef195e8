#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

#include "app_update/app_update_controller.h"
#include "app_update/update_labels.h"
#include "app_update/update_notification_service.h"

namespace zt::app {

// Asks for one operating-system notification when an update becomes available while the
// window is in the background.
class UpdateNotificationController : public QObject {
  Q_OBJECT
 public:
  using LabelsBuilder = std::function<kit::UpdateLabels()>;
  using FocusQuery = std::function<bool()>;

  UpdateNotificationController(kit::UpdateNotificationService& service, LabelsBuilder labels,
                               FocusQuery windowFocused, std::function<void()> onTap,
                               QObject* parent = nullptr);

  void attach(kit::AppUpdateController& controller);
  void detach();
  // Prepares the service (once the window is ready).
  void initialize();
  void onStateChanged(const std::optional<kit::AppUpdateState>& previous,
                      const kit::AppUpdateState& current);

 private:
  kit::UpdateNotificationService& service_;
  LabelsBuilder labels_;
  FocusQuery windowFocused_;
  std::function<void()> onTap_;
  QPointer<kit::AppUpdateController> controller_;
  QMetaObject::Connection connection_;
  std::optional<kit::AppUpdateState> lastSeen_;
  std::optional<QString> lastAskedVersion_;
};

}  // namespace zt::app
