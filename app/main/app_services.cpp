#include "main/app_services.h"

#include <QObject>

#include "core/log/log.h"
#include "core/preferences/locale_notifier.h"
#include "core/preferences/preference_key_value_store.h"
#include "core/preferences/preferences_service.h"
#include "core/records/activity_notifier.h"
#include "core/router/preference_shell_settings.h"
#include "core/shell/preference_window_bounds.h"
#include "core/shell/services/notification_service.h"
#include "core/shell/services/sound_service.h"
#include "core/shell/shell_scope.h"
#include "core/theme/reduce_motion_notifier.h"
#include "core/theme/system_appearance.h"
#include "core/theme/theme_mode_notifier.h"
#include "l10n/localization_scope.h"
#include "l10n/qt_translations.h"
#include "theme/zm_motion.h"

namespace zt::app {
namespace {

std::unique_ptr<AppServices>& installedSlot() {
  static std::unique_ptr<AppServices> services;
  return services;
}

// Views opened without the start (tests) still find working services, over a store that
// nothing else reads.
AppServices& standIn() {
  static MemoryPreferenceStore store;
  static PreferencesService preferences(store);
  static AppServices services(preferences, std::make_unique<PortalAppearance>());
  return services;
}

}  // namespace

AppServices::AppServices(PreferencesService& preferences,
                         std::unique_ptr<SystemAppearance> appearance)
    : preferences_(preferences),
      appearance_(std::move(appearance)),
      textStore_(std::make_unique<PreferenceKeyValueStore>(preferences.store())),
      shellSettings_(std::make_shared<PreferenceShellSettings>(preferences)),
      themeMode_(std::make_unique<ThemeModeNotifier>(*textStore_, *appearance_)),
      reduceMotion_(std::make_unique<ReduceMotionNotifier>(*textStore_, *appearance_)),
      locale_(std::make_unique<LocaleNotifier>(preferences.store())),
      activity_(std::make_unique<records::ActivityNotifier>(preferences.store())),
      windowBounds_(std::make_unique<PreferenceWindowBounds>(preferences)),
      bindings_(std::make_unique<QObject>()) {}

AppServices::~AppServices() = default;

AppServices& AppServices::shared() {
  if (installedSlot()) return *installedSlot();
  return standIn();
}

bool AppServices::isInstalled() { return installedSlot() != nullptr; }

void AppServices::install(std::unique_ptr<AppServices> services) {
  // The services replaced let go of the process scopes before the new ones bind to them.
  installedSlot().reset();
  services->bindProcessScopes();
  installedSlot() = std::move(services);
}

void AppServices::bindProcessScopes() {
  ShellScope::setShared(std::make_unique<ShellScope>(shellSettings_));

  ThemeModeNotifier* themeMode = themeMode_.get();
  const auto followThemeMode = [themeMode] {
    ShellScope::shared().setDark(themeMode->effectiveDark());
  };
  QObject::connect(themeMode, &ThemeModeNotifier::stateChanged, bindings_.get(), followThemeMode);
  followThemeMode();

  ReduceMotionNotifier* reduceMotion = reduceMotion_.get();
  const auto followMotion = [reduceMotion] {
    kit::ZmMotion::instance()->setAnimationsDisabled(reduceMotion->reducedNow());
  };
  QObject::connect(reduceMotion, &ReduceMotionNotifier::stateChanged, bindings_.get(),
                   followMotion);
  followMotion();

  // The language can be chosen through either side; the notifier keeps it stored.
  LocaleNotifier* locale = locale_.get();
  LocalizationScope& scope = LocalizationScope::shared();
  QObject::connect(locale, &LocaleNotifier::localeChanged, bindings_.get(),
                   [locale, &scope] { scope.setExplicitLanguage(locale->languageCode()); });
  QObject::connect(&scope, &LocalizationScope::explicitLanguageChanged, bindings_.get(),
                   [locale, &scope] {
                     if (scope.explicitLanguage() != locale->languageCode())
                       locale->setLocale(scope.explicitLanguage());
                   });
  scope.setExplicitLanguage(locale->languageCode());

  // Qt's own dialogs (the file chooser) speak the language in force too.
  qtTranslations_ = std::make_unique<QtTranslations>(QtTranslations::systemFolder());
  QtTranslations* qtTranslations = qtTranslations_.get();
  QObject::connect(&scope, &LocalizationScope::languageChanged, bindings_.get(),
                   [qtTranslations, &scope] { qtTranslations->use(scope.localeName()); });
  qtTranslations->use(scope.localeName());

  QObject::connect(&preferences_, &PreferencesService::changed, bindings_.get(),
                   [this](const QString& key) { followPreference(key); });
  QObject::connect(&preferences_, &PreferencesService::unsavable, bindings_.get(),
                   [] { ShellScope::shared().settingsUnsavable(); });
}

// A key written through the preference service (by a settings panel, an import or a reset)
// reaches what holds its value at once.
void AppServices::followPreference(const QString& key) {
  if (key == ThemeModeNotifier::kKey) {
    themeMode_->reload();
  } else if (key == ReduceMotionNotifier::kKey) {
    reduceMotion_->reload();
  } else if (key == QLatin1String("sidebar_expanded")) {
    ShellScope::shared().sidebar()->set(preferences_.sidebarExpanded());
  } else if (key == QLatin1String("ambient_layer")) {
    ShellScope::shared().ambient()->reload();
  } else if (key == QLatin1String("notifications")) {
    NotificationService::instance().setEnabled(preferences_.notifications());
  } else if (key == QLatin1String("sound_effects")) {
    SoundService::instance().syncFromPreferences(preferences_.soundEffects());
  } else if (key == QLatin1String("debug_logging")) {
    Log::setLevel(preferences_.debugLogging() ? LogLevel::Debug : LogLevel::Info);
  }
}

void AppServices::setNotifications(bool on) {
  preferences_.setNotifications(on);
  NotificationService::instance().setEnabled(on);
}

void AppServices::setSoundEffects(bool on) {
  preferences_.setSoundEffects(on);
  SoundService::instance().syncFromPreferences(on);
}

void AppServices::applyServiceSwitches() {
  NotificationService::instance().setEnabled(preferences_.notifications());
  preferences_.keepSoundForEarlierProfiles();
  SoundService::instance().syncFromPreferences(preferences_.soundEffects());
}

}  // namespace zt::app
