#include "core/shell/services/notification_service.h"

#include "core/shell/services/sound_service.h"
#include "l10n/app_localizations_en.h"
#include "l10n/localization_scope.h"
#include "notifications/notification_hub.h"

namespace zt::app {

NotificationService& NotificationService::instance() {
  static NotificationService service;
  return service;
}

bool NotificationService::hasLiveContext() const { return m_context && m_context->window(); }

kit::ZmNotification* NotificationService::post(Text text, kit::Severity severity,
                                               const QList<kit::ActionEntry>& actions,
                                               bool evenWhenOff) {
  if (!m_enabled && !evenWhenOff) return nullptr;
  if (!hasLiveContext()) {
    // Without the window's catalogue the text is resolved in English.
    auto builder = [text = std::move(text)] {
      static const AppLocalizationsEn english;
      return text(english);
    };
    return kit::NotificationHub::instance()->post(builder, severity, actions);
  }
  SoundService::instance().play(SoundEffect::toast);
  auto builder = [text = std::move(text)] { return text(*LocalizationScope::shared().tr()); };
  return kit::NotificationHub::instance()->post(builder, severity, actions);
}

kit::ZmNotification* NotificationService::success(const QString& text) {
  return successOf([text](const AppLocalizations&) { return text; });
}

kit::ZmNotification* NotificationService::error(const QString& text) {
  return errorOf([text](const AppLocalizations&) { return text; });
}

ToastAnchor::ToastAnchor(QQuickItem* parent) : QQuickItem(parent) { setSize({0, 0}); }

void ToastAnchor::componentComplete() {
  QQuickItem::componentComplete();
  NotificationService::instance().setLiveContext(this);
}

}  // namespace zt::app
