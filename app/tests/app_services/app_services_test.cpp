// The services that share the one preference service: a value written through one of them
// reads back, with its type, through the others.
#include "main/app_services.h"

#include <gtest/gtest.h>

#include "core/preferences/locale_notifier.h"
#include "core/preferences/preferences_service.h"
#include "core/preferences/typed_preference.h"
#include "core/providers/app_providers.h"
#include "core/records/activity_notifier.h"
#include "core/records/health_score.h"
#include "core/shell/services/notification_service.h"
#include "core/shell/services/sound_service.h"
#include "core/shell/shell_scope.h"
#include "core/theme/reduce_motion_notifier.h"
#include "core/theme/system_appearance.h"
#include "core/theme/theme_mode_notifier.h"
#include "features/cleaner/services/cleaner_preferences.h"
#include "l10n/localization_scope.h"
#include "support/qt_app.h"
#include "theme/zm_motion.h"

namespace zt::app {
namespace {

// A store as the settings file hands it back after a restart: every value a text.
void plantAsText(PreferenceStore& store, const QString& key, const QString& text) {
  store.setValue(key, text);
}

class AppServicesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zt::test::ensureQtApp(); }
  void TearDown() override { LocalizationScope::shared().setExplicitLanguage(QString()); }

  // Installs services over the store as it stands now, as the start does.
  AppServices& start() {
    // Earlier services may still point at their preference service until replaced.
    preferences.push_back(std::make_unique<PreferencesService>(store));
    AppServices::install(
        std::make_unique<AppServices>(*preferences.back(), std::make_unique<FakeAppearance>()));
    return AppServices::shared();
  }
  // A provider scope over the services' preferences, as the root application sets it up.
  ProviderScope& scopeOver(AppServices& services) {
    scopes.push_back(std::make_unique<ProviderScope>());
    scopes.back()->overrideWithValue(sharedPreferencesProvider, services.preferences().store());
    scopes.back()->overrideWithValue(preferencesServiceProvider, services.preferences());
    return *scopes.back();
  }

  MemoryPreferenceStore store;
  std::vector<std::unique_ptr<PreferencesService>> preferences;
  std::vector<std::unique_ptr<ProviderScope>> scopes;
};

TEST_F(AppServicesTest, AFreshStoreOpensOnboardingAndAFinishedOneTheDashboard) {
  start();
  EXPECT_TRUE(AppServices::isInstalled());
  EXPECT_EQ(ShellScope::shared().router()->location(), QStringLiteral("/onboarding"));

  plantAsText(store, QStringLiteral("has_completed_onboarding"), QStringLiteral("true"));
  plantAsText(store, QStringLiteral("sidebar_expanded"), QStringLiteral("false"));
  start();
  EXPECT_EQ(ShellScope::shared().router()->location(), QStringLiteral("/"));
  EXPECT_FALSE(ShellScope::shared().sidebar()->expanded());
}

TEST_F(AppServicesTest, TheAmbientLayerIsStoredInTheService) {
  plantAsText(store, QStringLiteral("ambient_layer"), QStringLiteral("not a flag"));
  AppServices& services = start();
  EXPECT_TRUE(ShellScope::shared().ambient()->enabled());
  ShellScope::shared().ambient()->set(false);
  EXPECT_FALSE(services.preferences().ambientLayer());
  EXPECT_EQ(store.value(QStringLiteral("ambient_layer")), QVariant(false));
}

TEST_F(AppServicesTest, ThemeModeIsOneValueForTheNotifierTheServiceAndTheShell) {
  AppServices& services = start();
  EXPECT_EQ(services.themeMode().state(), QStringLiteral("dark"));
  EXPECT_TRUE(ShellScope::shared().dark());
  services.themeMode().setThemeMode(QStringLiteral("light"));
  EXPECT_EQ(services.preferences().themeMode(), ThemeModePreference::Light);
  EXPECT_EQ(store.value(QStringLiteral("theme_mode")), QVariant(QStringLiteral("light")));
  EXPECT_FALSE(ShellScope::shared().dark());

  services.preferences().setThemeMode(ThemeModePreference::System);  // e.g. a settings import
  EXPECT_EQ(start().themeMode().state(), QStringLiteral("system"));
  EXPECT_FALSE(ShellScope::shared().dark());  // the fake desktop is light
}

TEST_F(AppServicesTest, ReducedMotionIsStoredAndStopsAnimations) {
  AppServices& services = start();
  services.reduceMotion().set(QStringLiteral("on"));
  EXPECT_EQ(services.preferences().reduceMotion(), QStringLiteral("on"));
  EXPECT_TRUE(kit::ZmMotion::instance()->animationsDisabled());
  services.reduceMotion().set(QStringLiteral("system"));
  EXPECT_FALSE(store.contains(QStringLiteral("reduce_motion")));
  EXPECT_FALSE(kit::ZmMotion::instance()->animationsDisabled());
}

TEST_F(AppServicesTest, TheLanguageFollowsEitherSideAndIsStored) {
  plantAsText(store, QStringLiteral("app_locale"), QStringLiteral("de"));
  AppServices& services = start();
  LocalizationScope& scope = LocalizationScope::shared();
  EXPECT_EQ(scope.explicitLanguage(), QStringLiteral("de"));
  EXPECT_EQ(scope.localeName(), QStringLiteral("de"));

  services.locale().setLocale(QStringLiteral("fr"));
  EXPECT_EQ(scope.explicitLanguage(), QStringLiteral("fr"));
  EXPECT_EQ(store.value(QStringLiteral("app_locale")), QVariant(QStringLiteral("fr")));

  scope.setExplicitLanguage(QStringLiteral("nl"));  // chosen through the catalogue's scope
  EXPECT_EQ(services.locale().languageCode(), QStringLiteral("nl"));
  EXPECT_EQ(store.value(QStringLiteral("app_locale")), QVariant(QStringLiteral("nl")));

  scope.setExplicitLanguage(QString());
  EXPECT_FALSE(store.contains(QStringLiteral("app_locale")));
  EXPECT_FALSE(services.locale().locale().has_value());
}

TEST_F(AppServicesTest, RecordsWriteTypedValuesTheServiceReadsBack) {
  AppServices& services = start();
  scopeOver(services).read(healthScoreProvider).updateScore(88, records::defaultSubScores());
  EXPECT_EQ(intFromStored(store.value(QStringLiteral("health_score"))), 88);
  EXPECT_TRUE(
      doubleFromStored(store.value(QStringLiteral("health_score_last_updated"))).has_value());
  services.activity().addActivity(records::ActivityEntry::auditCompleted(0));

  // After a restart the settings file gives the numbers back as texts.
  plantAsText(store, QStringLiteral("health_score"), QStringLiteral("88"));
  AppServices& restarted = start();
  EXPECT_EQ(scopeOver(restarted).read(healthScoreProvider).state().score, 88);
  ASSERT_EQ(restarted.activity().state().size(), 1);
}

TEST_F(AppServicesTest, TheCleanerReadsAndWritesThroughTheService) {
  plantAsText(store, QStringLiteral("delete_to_trash"), QStringLiteral("false"));
  plantAsText(store, QStringLiteral("include_hidden_files"),
              QStringLiteral("yes please"));  // wrong type
  plantAsText(store, QStringLiteral("cleaner_project_roots"), QStringLiteral("/home/ann/code"));
  AppServices& services = start();
  cleaner::CleanerPreferences& cleaner =
      scopeOver(services).read(cleaner::cleanerPreferencesProvider);
  EXPECT_FALSE(cleaner.deleteToTrash());
  EXPECT_FALSE(cleaner.includeHiddenFiles());
  EXPECT_EQ(cleaner.downloadsOldDays(), 7);
  EXPECT_EQ(cleaner.projectRoots(), QStringList{QStringLiteral("/home/ann/code")});

  cleaner.setExcludedFiles({QStringLiteral("/a"), QStringLiteral("/b")});
  cleaner.setExcludedCategories({QStringLiteral("xcodeJunk")});
  EXPECT_EQ(services.preferences().excludedFiles(),
            (QStringList{QStringLiteral("/a"), QStringLiteral("/b")}));
  EXPECT_EQ(services.preferences().excludedCategories(), QStringList{QStringLiteral("xcodeJunk")});

  services.preferences().setDownloadsOldDays(-4);
  EXPECT_EQ(cleaner.downloadsOldDays(), 7);
  services.preferences().setDownloadsOldDays(30);
  EXPECT_EQ(cleaner.downloadsOldDays(), 30);
}

TEST_F(AppServicesTest, TheFirstFrameSetsTheToastAndSoundSwitchesFromTheirPreferences) {
  const struct {
    const char* name;
    QMap<QString, QString> stored;
    bool toasts;
    bool sounds;
  } cases[] = {
      {"fresh profile", {}, true, false},
      {"earlier profile keeps its sounds", {{"has_completed_onboarding", "true"}}, true, true},
      {"sounds turned off stay off",
       {{"has_completed_onboarding", "true"}, {"sound_effects", "false"}},
       true,
       false},
      {"toasts turned off", {{"notifications", "false"}, {"sound_effects", "true"}}, false, true},
  };
  for (const auto& c : cases) {
    store = MemoryPreferenceStore();
    for (auto it = c.stored.begin(); it != c.stored.end(); ++it)
      plantAsText(store, it.key(), it.value());
    NotificationService::instance().setEnabled(!c.toasts);
    SoundService::instance().syncFromPreferences(!c.sounds);
    start().applyServiceSwitches();
    EXPECT_EQ(NotificationService::instance().enabled(), c.toasts) << c.name;
    EXPECT_EQ(SoundService::instance().enabled(), c.sounds) << c.name;
    EXPECT_EQ(AppServices::shared().preferences().soundEffects(), c.sounds) << c.name;
  }
}

TEST_F(AppServicesTest, SwitchingToastsOrSoundsStoresThePreferenceAndGatesTheService) {
  AppServices& services = start();
  services.setNotifications(false);
  EXPECT_FALSE(services.preferences().notifications());
  EXPECT_EQ(NotificationService::instance().successOf(
                [](const AppLocalizations&) { return QStringLiteral("x"); }),
            nullptr);
  services.setSoundEffects(true);
  EXPECT_TRUE(services.preferences().soundEffects());
  EXPECT_TRUE(SoundService::instance().enabled());
  services.setNotifications(true);
  services.setSoundEffects(false);
  EXPECT_TRUE(NotificationService::instance().enabled());
  EXPECT_FALSE(SoundService::instance().enabled());
}

}  // namespace
}  // namespace zt::app
