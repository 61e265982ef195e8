#include "core/preferences/preferences_service.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "core/preferences/locale_notifier.h"
#include "services/preference_store_location.h"
#include "support/bridge_test_support.h"

namespace zt::app {
namespace {

TEST(PreferencesService, AbsentKeysReadTheirDefaults) {
  MemoryPreferenceStore store;
  const PreferencesService preferences(store);
  EXPECT_EQ(preferences.themeMode(), ThemeModePreference::Dark);
  EXPECT_TRUE(preferences.sidebarExpanded());
  EXPECT_TRUE(preferences.notifications());
  EXPECT_FALSE(preferences.soundEffects());
  EXPECT_EQ(preferences.scanDepth(), 1);
  EXPECT_EQ(preferences.downloadsOldDays(), 7);
  EXPECT_TRUE(preferences.deleteToTrash());
  EXPECT_EQ(preferences.portScanTimeout(), 5);
  EXPECT_TRUE(preferences.showManufacturerInfo());
  EXPECT_EQ(preferences.reduceMotion(), QStringLiteral("system"));
  EXPECT_EQ(preferences.projectIdleDays(), 30);
  EXPECT_EQ(preferences.quarantineKeepDays(), 30);
  EXPECT_TRUE(preferences.ambientLayer());
  EXPECT_FALSE(preferences.windowWidth().has_value());
  EXPECT_FALSE(preferences.windowMaximized());
  EXPECT_TRUE(preferences.portalUrl().startsWith(QStringLiteral("https://")));
  EXPECT_FALSE(preferences.portalUrl().endsWith(QLatin1Char('/')));
}

TEST(PreferencesService, ThemeModeReadsDarkForAnyOtherText) {
  MemoryPreferenceStore store;
  PreferencesService preferences(store);
  const std::pair<const char*, ThemeModePreference> cases[] = {
      {"light", ThemeModePreference::Light},
      {"system", ThemeModePreference::System},
      {"Light", ThemeModePreference::Dark},
      {"SYSTEM", ThemeModePreference::Dark},
      {"", ThemeModePreference::Dark}};
  for (const auto& [stored, expected] : cases) {
    store.setValue(QStringLiteral("theme_mode"), QString::fromLatin1(stored));
    EXPECT_EQ(preferences.themeMode(), expected) << stored;
  }
  preferences.setThemeMode(ThemeModePreference::System);
  EXPECT_EQ(store.value(QStringLiteral("theme_mode")).toString(), QStringLiteral("system"));
}

TEST(PreferencesService, ReduceMotionSystemRemovesTheKey) {
  MemoryPreferenceStore store;
  PreferencesService preferences(store);
  preferences.setReduceMotion(QStringLiteral("on"));
  EXPECT_EQ(preferences.reduceMotion(), QStringLiteral("on"));
  preferences.setReduceMotion(QStringLiteral("system"));
  EXPECT_FALSE(store.contains(QStringLiteral("reduce_motion")));
  EXPECT_EQ(preferences.reduceMotion(), QStringLiteral("system"));
  store.setValue(QStringLiteral("reduce_motion"), QStringLiteral("maybe"));
  EXPECT_EQ(preferences.reduceMotion(), QStringLiteral("system"));
}

TEST(PreferencesService, AValueOfTheWrongTypeReadsAsTheDefaultWithAWarning) {
  MemoryPreferenceStore store;
  store.setValue(QStringLiteral("sidebar_expanded"), QStringLiteral("perhaps"));
  store.setValue(QStringLiteral("scan_depth"), QStringLiteral("deep"));
  store.setValue(QStringLiteral("window_width"), QStringList{QStringLiteral("x")});
  const PreferencesService preferences(store);
  testing::LogCapture log;
  EXPECT_TRUE(preferences.sidebarExpanded());
  EXPECT_EQ(preferences.scanDepth(), 1);
  EXPECT_FALSE(preferences.windowWidth().has_value());
  ASSERT_EQ(log.lines.size(), 3);
  EXPECT_TRUE(log.lines[0].startsWith(QStringLiteral("WARNING [Preferences]")));
  EXPECT_TRUE(log.lines[0].contains(QStringLiteral("sidebar_expanded")));
}

TEST(PreferencesService, CreationPurgesRetiredKeys) {
  MemoryPreferenceStore store;
  store.setValue(QStringLiteral("send_analytics"), true);
  store.setValue(QStringLiteral("notifications"), false);
  const PreferencesService preferences(store);
  EXPECT_FALSE(store.contains(QStringLiteral("send_analytics")));
  EXPECT_FALSE(preferences.notifications());
}

TEST(PreferencesService, EarlierProfilesKeepTheirSounds) {
  MemoryPreferenceStore store;
  PreferencesService preferences(store);
  preferences.keepSoundForEarlierProfiles();
  EXPECT_FALSE(store.contains(QStringLiteral("sound_effects")));  // onboarding not done
  preferences.setHasCompletedOnboarding();
  preferences.keepSoundForEarlierProfiles();
  EXPECT_TRUE(preferences.soundEffects());
  preferences.setSoundEffects(false);
  preferences.keepSoundForEarlierProfiles();
  EXPECT_FALSE(preferences.soundEffects());
}

TEST(PreferencesService, OnboardingStoresTheSoundSwitchAsShown) {
  MemoryPreferenceStore store;
  PreferencesService preferences(store);
  preferences.keepSoundAsShown();
  preferences.setHasCompletedOnboarding();
  preferences.keepSoundForEarlierProfiles();
  EXPECT_FALSE(preferences.soundEffects());
  preferences.setSoundEffects(true);
  preferences.keepSoundAsShown();  // a stored choice stays
  EXPECT_TRUE(preferences.soundEffects());
}

TEST(PreferencesService, EveryWriteIsAnnounced) {
  MemoryPreferenceStore store;
  PreferencesService preferences(store);
  QStringList announced;
  QObject::connect(&preferences, &PreferencesService::changed,
                   [&](const QString& key) { announced << key; });
  preferences.setPortScanTimeout(9);
  preferences.setReduceMotion(QStringLiteral("system"));
  preferences.setQuarantineKeepDays(7);
  EXPECT_EQ(announced,
            (QStringList{QStringLiteral("port_scan_timeout"), QStringLiteral("reduce_motion"),
                         QStringLiteral("quarantine_keep_days")}));
}

TEST(PreferencesService, ResetRemovesSettingsButKeepsOnboardingLanguageAndWindow) {
  MemoryPreferenceStore store;
  PreferencesService preferences(store);
  LocaleNotifier locale(store);
  preferences.setHasCompletedOnboarding();
  locale.setLocale(QStringLiteral("de"));
  preferences.setWindowBounds(1200, 800, 10, 20);
  preferences.setScanDepth(2);
  preferences.setDeleteToTrash(false);
  preferences.setExcludedFiles({QStringLiteral("/a"), QStringLiteral("/b")});
  store.setValue(QStringLiteral("accent_color"), 5);
  store.setValue(QStringLiteral("metrics_refresh_ms"), 500);
  store.setValue(QStringLiteral("activity_log"), QStringLiteral("[]"));
  preferences.setSoundEffects(true);
  QStringList announced;
  QObject::connect(&preferences, &PreferencesService::changed,
                   [&](const QString& key) { announced << key; });
  preferences.resetAllSettings();
  EXPECT_EQ(announced, PreferencesService::resetKeys());
  for (const QString& key : PreferencesService::resetKeys()) {
    if (key == QLatin1String("sound_effects")) continue;
    EXPECT_FALSE(store.contains(key)) << key.toStdString();
  }
  // The sound switch shows off after the reset, and a restart keeps it so: the start does not
  // take the profile for one from before the sound setting existed.
  EXPECT_FALSE(preferences.soundEffects());
  PreferencesService restarted(store);
  restarted.keepSoundForEarlierProfiles();
  EXPECT_FALSE(restarted.soundEffects());
  EXPECT_EQ(preferences.scanDepth(), 1);
  EXPECT_TRUE(preferences.deleteToTrash());
  EXPECT_TRUE(preferences.excludedFiles().isEmpty());
  EXPECT_TRUE(preferences.hasCompletedOnboarding());
  EXPECT_EQ(LocaleNotifier(store).locale(), std::optional<QString>(QStringLiteral("de")));
  EXPECT_EQ(preferences.windowWidth(), std::optional<double>(1200));
  EXPECT_TRUE(store.contains(QStringLiteral("activity_log")));
}

TEST(LocaleNotifier, StoresTheCanonicalCodeAndNoneRemovesIt) {
  MemoryPreferenceStore store;
  LocaleNotifier locale(store);
  EXPECT_FALSE(locale.locale().has_value());
  locale.setLocale(QStringLiteral("iw"));
  EXPECT_EQ(store.value(QStringLiteral("app_locale")).toString(), QStringLiteral("he"));
  locale.setLocale(std::nullopt);
  EXPECT_FALSE(store.contains(QStringLiteral("app_locale")));
  EXPECT_FALSE(locale.locale().has_value());
}

// The settings file keeps texts: every typed value survives a round trip, and the keys
// land under the prefix the native host reads.
TEST(SettingsPreferenceStore, ValuesSurviveTheSettingsFileUnderTheSharedPrefix) {
  QTemporaryDir config;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
  SettingsPreferenceStore store;
  {
    PreferencesService preferences(store);
    preferences.setWindowBounds(1280.5, 720, -4, 30);
    preferences.setWindowMaximized(true);
    preferences.setScanDepth(2);
    preferences.setExcludedCategories({QStringLiteral("logs")});
    preferences.setExcludedFiles({QStringLiteral("/a, b"), QStringLiteral("/c")});
    preferences.setProjectRoots({});
    preferences.setThemeMode(ThemeModePreference::Light);
  }
  const PreferencesService reread(store);
  EXPECT_EQ(reread.windowWidth(), std::optional<double>(1280.5));
  EXPECT_EQ(reread.windowX(), std::optional<double>(-4));
  EXPECT_TRUE(reread.windowMaximized());
  EXPECT_EQ(reread.scanDepth(), 2);
  EXPECT_EQ(reread.excludedCategories(), QStringList{QStringLiteral("logs")});
  EXPECT_EQ(reread.excludedFiles(), (QStringList{QStringLiteral("/a, b"), QStringLiteral("/c")}));
  EXPECT_TRUE(reread.projectRoots().isEmpty());
  QSettings raw(QSettings::NativeFormat, QSettings::UserScope,
                QString::fromLatin1(zmkit::kPreferenceOrganization),
                QString::fromLatin1(zmkit::kPreferenceApplication));
  EXPECT_EQ(raw.value(zmkit::prefixedPreferenceKey(QStringLiteral("theme_mode"))).toString(),
            QStringLiteral("light"));
}

}  // namespace
}  // namespace zt::app

#include "core/preferences/preference_key_value_store.h"

namespace zt::app {
namespace {

TEST(PreferenceKeyValueStore, ThemeTextsGoThroughThePreferenceStore) {
  MemoryPreferenceStore store;
  PreferenceKeyValueStore texts(store);
  texts.setString(QStringLiteral("theme_mode"), QStringLiteral("light"));
  EXPECT_EQ(PreferencesService(store).themeMode(), ThemeModePreference::Light);
  store.setValue(QStringLiteral("reduce_motion"), 3);
  EXPECT_FALSE(texts.string(QStringLiteral("reduce_motion")).has_value());
  texts.remove(QStringLiteral("theme_mode"));
  EXPECT_FALSE(store.contains(QStringLiteral("theme_mode")));
}

}  // namespace
}  // namespace zt::app
