#include "features/onboarding/presenters/onboarding_views.h"

#include "core/login_item/launch_at_login.h"
#include "l10n/app_localizations.h"
#include "shared/utils/language_choices.h"
#include "theme/zm_glyph.h"

namespace zt::app::onboarding {
namespace {

OnboardingItem item(const QString& key, int glyph, const QString& title,
                    const QString& description = QString()) {
  OnboardingItem made;
  made.key = key;
  made.glyph = glyph;
  made.title = title;
  made.description = description;
  return made;
}

QString forwardLabel(OnboardingStep step, const AppLocalizations& l10n) {
  return step == OnboardingStep::welcome ? l10n.onboarding_getStarted()
                                         : l10n.onboarding_continue();
}

}  // namespace

OnboardingFrameView onboardingFrameView(const OnboardingState& state,
                                        const AppLocalizations& l10n) {
  OnboardingFrameView view;
  const int index = static_cast<int>(state.step);
  view.step = index;
  view.productName = QStringLiteral("Zelmor Tarvo");
  for (int i = 0; i < kStepCount; ++i)
    view.rail.append({stepLabel(stepAt(i), l10n), i < index, i == index});
  view.railSemantics = stepLabel(state.step, l10n);
  view.skipLabel = l10n.onboarding_skipSetup();
  view.skipVisible = state.step != OnboardingStep::ready;
  view.backLabel = l10n.common_back();
  view.backVisible = index > 0;
  view.counter = l10n.onboarding_stepOf(index + 1, kStepCount);
  view.forwardLabel = forwardLabel(state.step, l10n);
  view.forwardVisible = state.step != OnboardingStep::ready;
  return view;
}

WelcomeView welcomeView(const QString& languageCode, const AppLocalizations& l10n) {
  WelcomeView view;
  view.title = l10n.onboarding_welcomeTitle();
  view.subtitle = l10n.onboarding_welcomeSubtitle();
  view.promiseHeading = l10n.onboarding_privacyPromise();
  view.promiseLine = l10n.onboarding_privacyPromiseSub();
  view.promises = {
      item(QStringLiteral("noAds"), kit::ZmGlyph::Ban, l10n.onboarding_privacyNoAds()),
      item(QStringLiteral("noAnalytics"), kit::ZmGlyph::EyeOff,
           l10n.onboarding_privacyNoAnalytics()),
      item(QStringLiteral("local"), kit::ZmGlyph::HardDrive, l10n.onboarding_privacyLocal()),
      item(QStringLiteral("neverSold"), kit::ZmGlyph::Lock, l10n.onboarding_privacyNeverSold()),
  };
  view.languageLabel = l10n.settings_language();
  for (const auto& [value, label] : languageChoices(l10n)) view.languages.append({value, label});
  view.chosenLanguage = languageChoiceValue(languageCode);
  view.startLabel = l10n.onboarding_getStarted();
  return view;
}

PermissionsView permissionsView(const QString& platform, const AppLocalizations& l10n) {
  PermissionsView view;
  view.title = l10n.onboarding_permissionsTitle();
  view.openSettingsLabel = l10n.onboarding_grantPermissions();
  if (platform == QLatin1String("macos")) {
    view.subtitle = l10n.onboarding_permissionsSubtitle();
    view.tiles = {
        item(QStringLiteral("fullDiskAccess"), kit::ZmGlyph::HardDrive,
             l10n.onboarding_fullDiskAccess(), l10n.onboarding_fullDiskAccessDesc()),
        item(QStringLiteral("accessibility"), kit::ZmGlyph::Accessibility,
             l10n.onboarding_accessibility(), l10n.onboarding_accessibilityDesc()),
        item(QStringLiteral("network"), kit::ZmGlyph::Network, l10n.onboarding_networkAccess(),
             l10n.onboarding_networkAccessDesc()),
    };
    for (OnboardingItem& tile : view.tiles) tile.actionable = true;
    view.openSettingsVisible = true;
    view.skipLabel = l10n.onboarding_skipForNow();
    return view;
  }
  // Elsewhere nothing is granted in the system's settings: the step says what the
  // application may do on its own.
  view.subtitle = l10n.onboarding_permissionsSubtitleLinux();
  view.tiles = {
      item(QStringLiteral("files"), kit::ZmGlyph::FolderLock, l10n.onboarding_linuxFiles(),
           l10n.onboarding_linuxFilesDesc()),
      item(QStringLiteral("admin"), kit::ZmGlyph::KeyRound, l10n.onboarding_linuxAdmin(),
           l10n.onboarding_linuxAdminDesc()),
      item(QStringLiteral("network"), kit::ZmGlyph::Network, l10n.onboarding_linuxNetwork(),
           l10n.onboarding_linuxNetworkDesc()),
  };
  view.skipLabel = l10n.common_next();
  return view;
}

AppearanceView appearanceView(const QString& themeMode, const AppLocalizations& l10n) {
  AppearanceView view;
  view.title = l10n.onboarding_appearanceTitle();
  view.subtitle = l10n.onboarding_appearanceSubtitle();
  view.options = {
      item(QStringLiteral("dark"), kit::ZmGlyph::Moon, l10n.onboarding_themeDark()),
      item(QStringLiteral("light"), kit::ZmGlyph::Sun, l10n.onboarding_themeLight()),
      item(QStringLiteral("system"), kit::ZmGlyph::SunMoon, l10n.onboarding_system()),
  };
  for (OnboardingItem& option : view.options) {
    option.on = option.key == themeMode;
    option.semantics = l10n.onboarding_themeOptionSemantics(option.title);
  }
  view.nextLabel = l10n.common_next();
  return view;
}

PreferencesView preferencesView(const OnboardingState& state,
                                const std::optional<login_item::LoginItemState>& loginItem,
                                const QString& platform, const AppLocalizations& l10n) {
  PreferencesView view;
  view.title = l10n.onboarding_preferencesTitle();
  view.subtitle = l10n.onboarding_preferencesSubtitle();
  view.toggles = {
      item(QStringLiteral("notifications"), kit::ZmGlyph::Bell, l10n.onboarding_prefNotifications(),
           l10n.onboarding_prefNotificationsDesc()),
      item(QStringLiteral("soundEffects"), kit::ZmGlyph::Volume2,
           l10n.onboarding_prefSoundEffects(), l10n.onboarding_prefSoundEffectsDesc()),
      item(QStringLiteral("launchAtLogin"), kit::ZmGlyph::Power,
           l10n.onboarding_prefLaunchAtLogin(), l10n.onboarding_prefLaunchAtLoginDesc()),
      item(QStringLiteral("autoScan"), kit::ZmGlyph::CalendarClock, l10n.onboarding_prefAutoScan(),
           l10n.onboarding_prefAutoScanDesc()),
      item(QStringLiteral("deleteToTrash"), kit::ZmGlyph::Trash2,
           l10n.onboarding_prefDeleteToTrash(), l10n.onboarding_prefDeleteToBinDesc(platform)),
  };
  view.toggles[0].on = state.notifications;
  view.toggles[1].on = state.soundEffects;
  view.toggles[2].on = loginItem == login_item::LoginItemState::on;
  view.toggles[3].on = state.autoScan;
  view.toggles[4].on = state.deleteToTrash;
  view.nextLabel = l10n.common_next();
  return view;
}

ReadyView readyView(const AppLocalizations& l10n) {
  return {l10n.onboarding_readyTitle(), l10n.onboarding_readySubtitle(),
          l10n.onboarding_runFirstScan(), l10n.onboarding_goToDashboard()};
}

}  // namespace zt::app::onboarding
