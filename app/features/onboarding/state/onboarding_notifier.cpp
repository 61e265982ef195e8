#include "features/onboarding/state/onboarding_notifier.h"

#include "core/login_item/launch_at_login.h"
#include "core/preferences/locale_notifier.h"
#include "core/preferences/preferences_service.h"
#include "core/theme/theme_mode_notifier.h"

namespace zt::app::onboarding {

OnboardingNotifier::OnboardingNotifier(OnboardingServices& services, QObject* parent)
    : QObject(parent), services_(services) {
  begin();
}

void OnboardingNotifier::begin() {
  const PreferencesService& p = *services_.preferences;
  state_ = OnboardingState{OnboardingStep::welcome, p.notifications(),         p.soundEffects(),
                           p.deleteToTrash(),       p.autoScanSchedule() != 0, false};
  emit stateChanged();
}

void OnboardingNotifier::next() { moveTo(static_cast<int>(state_.step) + 1); }

void OnboardingNotifier::back() { moveTo(static_cast<int>(state_.step) - 1); }

void OnboardingNotifier::moveTo(int index) {
  const OnboardingStep step = stepAt(index);
  if (state_.finished || step == state_.step) return;
  state_.step = step;
  emit stateChanged();
}

void OnboardingNotifier::chooseLanguage(const QString& value) {
  if (!services_.locale) return;
  services_.locale->setLocale(value == QLatin1String("system") ? std::nullopt
                                                               : std::optional<QString>(value));
}

void OnboardingNotifier::chooseTheme(const QString& mode) {
  if (services_.themeMode) services_.themeMode->setThemeMode(mode);
}

void OnboardingNotifier::toggle(const QString& key, bool on) {
  PreferencesService& p = *services_.preferences;
  if (key == QLatin1String("launchAtLogin")) {
    if (services_.launchAtLogin) services_.launchAtLogin->set(on);
    return;
  }
  if (key == QLatin1String("notifications")) {
    state_.notifications = on;
  } else if (key == QLatin1String("soundEffects")) {
    state_.soundEffects = on;
  } else if (key == QLatin1String("autoScan")) {
    state_.autoScan = on;
  } else if (key == QLatin1String("deleteToTrash")) {
    state_.deleteToTrash = on;
  } else {
    return;
  }
  emit stateChanged();
  if (key == QLatin1String("notifications")) p.setNotifications(on);
  if (key == QLatin1String("soundEffects")) p.setSoundEffects(on);
  if (key == QLatin1String("autoScan")) p.setAutoScanSchedule(on ? 2 : 0);
  if (key == QLatin1String("deleteToTrash")) p.setDeleteToTrash(on);
}

bool OnboardingNotifier::markDone() {
  if (state_.finished) return false;
  state_.finished = true;
  PreferencesService& p = *services_.preferences;
  p.keepSoundAsShown();
  p.setHasCompletedOnboarding();
  emit stateChanged();
  return true;
}

void OnboardingNotifier::finish() {
  if (markDone() && services_.goToDashboard) services_.goToDashboard();
}

void OnboardingNotifier::finishWithFirstScan() {
  if (!markDone()) return;
  if (services_.requestFirstScan) services_.requestFirstScan();
  if (services_.goToDashboard) services_.goToDashboard();
}

}  // namespace zt::app::onboarding
