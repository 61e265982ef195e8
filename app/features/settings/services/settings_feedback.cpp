#include "features/settings/services/settings_feedback.h"

#include "core/shell/services/notification_service.h"

namespace zt::app::settings {

void ShellSettingsFeedback::success(Text text) {
  NotificationService::instance().successOf(std::move(text));
}

void ShellSettingsFeedback::error(Text text) {
  NotificationService::instance().failureOf(std::move(text));
}

void ShellSettingsFeedback::setToastsEnabled(bool on) {
  NotificationService::instance().setEnabled(on);
}

void ShellSettingsFeedback::setSoundsEnabled(bool on) {
  SoundService::instance().syncFromPreferences(on);
}

void ShellSettingsFeedback::preview(SoundEffect effect, std::function<void()> done) {
  SoundService::instance().play(effect, true, [done = std::move(done)](bool) {
    if (done) done();
  });
}

}  // namespace zt::app::settings
