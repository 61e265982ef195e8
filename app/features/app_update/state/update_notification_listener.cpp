#include "features/app_update/state/update_notification_listener.h"

#include <QQuickWindow>

#include "core/providers/app_providers.h"
#include "core/startup/window_ready_gate.h"
#include "features/app_update/services/app_update_providers.h"
#include "features/app_update/services/tarvo_update_labels.h"
#include "features/app_update/state/update_notification_controller.h"

namespace zt::app {

UpdateNotificationListener::UpdateNotificationListener(QQuickItem* parent) : QQuickItem(parent) {}

UpdateNotificationListener::~UpdateNotificationListener() {
  if (controller_) controller_->detach();
}

void UpdateNotificationListener::componentComplete() {
  QQuickItem::componentComplete();
  ProviderScope& scope = sharedProviderScope();
  controller_ = std::make_unique<UpdateNotificationController>(
      scope.read(updateNotificationServiceProvider), [] { return buildTarvoUpdateLabels(); },
      [this] { return windowFocused(); }, [this] { showWindow(); });
  controller_->attach(scope.read(appUpdateControllerProvider));
  WindowReadyGate::shared().whenReady(this, [this] { controller_->initialize(); });
}

bool UpdateNotificationListener::windowFocused() const {
  const QQuickWindow* shown = window();
  return shown && shown->isActive();
}

void UpdateNotificationListener::showWindow() {
  QQuickWindow* shown = window();
  if (!shown) return;
  shown->show();
  shown->raise();
  shown->requestActivate();
}

}  // namespace zt::app
