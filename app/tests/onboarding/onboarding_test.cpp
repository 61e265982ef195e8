// The onboarding flow against a store in memory: moving between the steps, what each
// choice writes, and how the flow ends.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "core/login_item/launch_at_login.h"
#include "core/preferences/locale_notifier.h"
#include "core/preferences/preference_key_value_store.h"
#include "core/preferences/preference_store.h"
#include "core/preferences/preferences_service.h"
#include "core/shell/services/permission_service.h"
#include "core/theme/system_appearance.h"
#include "core/theme/theme_mode_notifier.h"
#include "features/onboarding/presenters/onboarding_scope.h"
#include "support/bridge_test_support.h"
#include "support/preference_world.h"
#include "support/qt_app.h"

namespace zt::app::onboarding {
namespace {

class Onboarding : public ::testing::Test, protected zt::test::PreferenceWorld {
 protected:
  static void SetUpTestSuite() { zt::test::ensureQtApp(); }
  void SetUp() override { makeScope(); }

  void makeScope() {
    OnboardingServices services;
    services.preferences = &preferences;
    services.themeMode = &themeMode;
    services.locale = &locale;
    services.launchAtLogin = &launchAtLoginNotifier;
    services.openPermissionSettings = [this](TarvoPermission permission) {
      panes << static_cast<int>(permission);
      return false;
    };
    services.openSystemSettings = [this] {
      panes << -1;
      return true;
    };
    services.goToDashboard = [this] { ++dashboardVisits; };
    services.requestFirstScan = [this] { ++firstScans; };
    services.platform = platform;
    scope = std::make_unique<OnboardingScope>(std::move(services));
  }
  OnboardingStep step() const { return scope->notifier().state().step; }
  QList<OnboardingItem> toggles() const { return scope->preferences().toggles; }

  QString platform = QStringLiteral("linux");
  QList<int> panes;
  int dashboardVisits = 0;
  int firstScans = 0;
  std::unique_ptr<OnboardingScope> scope;
};

TEST_F(Onboarding, TheFrameFollowsTheStepFromFirstToLast) {
  const struct {
    bool back;
    QString counter;
    QString forward;  // empty: no forward button
    bool skip;
    QString rail;
  } frames[] = {
      {false, "1 of 5", "Get Started", true, "Welcome"},
      {true, "2 of 5", "Continue", true, "Permissions"},
      {true, "3 of 5", "Continue", true, "Appearance"},
      {true, "4 of 5", "Continue", true, "Preferences"},
      {true, "5 of 5", "", false, "Ready"},
  };
  for (int i = 0; i < 5; ++i) {
    const OnboardingFrameView frame = scope->frame();
    EXPECT_EQ(frame.step, i);
    EXPECT_EQ(frame.backVisible, frames[i].back) << i;
    EXPECT_EQ(frame.counter, frames[i].counter);
    EXPECT_EQ(frame.forwardVisible, !frames[i].forward.isEmpty()) << i;
    if (frame.forwardVisible) {
      EXPECT_EQ(frame.forwardLabel, frames[i].forward);
    }
    EXPECT_EQ(frame.skipVisible, frames[i].skip) << i;
    EXPECT_EQ(frame.railSemantics, frames[i].rail);
    EXPECT_EQ(frame.rail.size(), 5);
    EXPECT_TRUE(frame.rail[i].current);
    EXPECT_EQ(frame.rail[0].done, i > 0);
    scope->next();
  }
  EXPECT_EQ(step(), OnboardingStep::ready);  // the last step has nowhere further to go
  scope->back();
  EXPECT_EQ(step(), OnboardingStep::preferences);
  scope->begin();  // shown again: the first step
  EXPECT_EQ(step(), OnboardingStep::welcome);
  scope->back();
  EXPECT_EQ(step(), OnboardingStep::welcome);
}

TEST_F(Onboarding, LanguageAndThemeApplyAndStoreAtOnce) {
  EXPECT_EQ(scope->welcome().chosenLanguage, QStringLiteral("system"));
  EXPECT_EQ(scope->welcome().languages.size(), 7);
  scope->chooseLanguage(QStringLiteral("de"));
  EXPECT_EQ(store.value(QStringLiteral("app_locale")).toString(), QStringLiteral("de"));
  EXPECT_EQ(scope->welcome().chosenLanguage, QStringLiteral("de"));
  scope->chooseLanguage(QStringLiteral("system"));
  EXPECT_FALSE(store.contains(QStringLiteral("app_locale")));

  EXPECT_TRUE(scope->appearance().options[0].on);  // dark by default
  scope->chooseTheme(QStringLiteral("light"));
  EXPECT_EQ(themeMode.state(), QStringLiteral("light"));
  EXPECT_EQ(store.value(QStringLiteral("theme_mode")).toString(), QStringLiteral("light"));
  const AppearanceView appearance = scope->appearance();
  EXPECT_TRUE(appearance.options[1].on);
  EXPECT_EQ(appearance.options[1].semantics, QStringLiteral("Light theme"));
}

TEST_F(Onboarding, EachSwitchWritesItsPreferenceTheMomentItChanges) {
  const struct {
    QString key;
    bool on;
    QString preference;
    QVariant stored;
  } cases[] = {
      {"notifications", false, "notifications", false},
      {"soundEffects", true, "sound_effects", true},
      {"deleteToTrash", false, "delete_to_trash", false},
      {"autoScan", true, "auto_scan_schedule", 2},
      {"autoScan", false, "auto_scan_schedule", 0},
  };
  for (const auto& c : cases) {
    scope->toggle(c.key, c.on);
    EXPECT_EQ(store.value(c.preference), c.stored) << c.key.toStdString();
  }
  scope->toggle(QStringLiteral("launchAtLogin"), true);
  ASSERT_TRUE(::zt::app::testing::spinUntil(
      [&] { return launchAtLoginNotifier.state() == login_item::LoginItemState::on; }));
  EXPECT_TRUE(toggles()[2].on);
  EXPECT_TRUE(preferences.launchAtLogin());
}

TEST_F(Onboarding, AMonthlyScheduleShowsTheWeeklySwitchOnAndSwitchingBackStoresWeekly) {
  preferences.setAutoScanSchedule(3);
  scope->begin();
  EXPECT_TRUE(toggles()[3].on);
  scope->toggle(QStringLiteral("autoScan"), false);
  scope->toggle(QStringLiteral("autoScan"), true);
  EXPECT_EQ(preferences.autoScanSchedule(), 2);
}

TEST_F(Onboarding, SkippingEndsTheFlowForGoodAndKeepsTheSoundOffAsShown) {
  scope->next();
  scope->finish();
  EXPECT_TRUE(preferences.hasCompletedOnboarding());
  EXPECT_EQ(dashboardVisits, 1);
  EXPECT_EQ(firstScans, 0);
  // The next start must not take this profile for one from before the sound switch.
  EXPECT_EQ(store.value(QStringLiteral("sound_effects")), QVariant(false));
  preferences.keepSoundForEarlierProfiles();
  EXPECT_FALSE(preferences.soundEffects());
  scope->finish();  // nothing moves twice
  scope->next();
  EXPECT_EQ(dashboardVisits, 1);
}

TEST_F(Onboarding, TheFirstScanIsAskedForBeforeTheDashboardOpens) {
  preferences.setSoundEffects(true);
  scope->finishWithFirstScan();
  EXPECT_EQ(firstScans, 1);
  EXPECT_EQ(dashboardVisits, 1);
  EXPECT_TRUE(preferences.soundEffects());
}

TEST_F(Onboarding, OnLinuxThePermissionsStepExplainsInsteadOfOpeningPanes) {
  const PermissionsView linux = scope->permissions();
  EXPECT_FALSE(linux.openSettingsVisible);
  ASSERT_EQ(linux.tiles.size(), 3);
  for (const OnboardingItem& tile : linux.tiles) EXPECT_FALSE(tile.actionable);
  EXPECT_EQ(linux.skipLabel, QStringLiteral("Next"));

  platform = QStringLiteral("macos");
  makeScope();
  const PermissionsView mac = scope->permissions();
  EXPECT_TRUE(mac.openSettingsVisible);
  EXPECT_EQ(mac.tiles[0].title, QStringLiteral("Full Disk Access"));
  EXPECT_EQ(mac.skipLabel, QStringLiteral("Skip for now"));
  scope->openPermission(QStringLiteral("accessibility"));
  scope->openPermission(QStringLiteral("nonsense"));
  scope->openSystemSettings();
  EXPECT_EQ(panes, (QList<int>{static_cast<int>(TarvoPermission::accessibility), -1}));
  EXPECT_EQ(step(), OnboardingStep::welcome);  // a pane that did not open changes nothing
}

TEST_F(Onboarding, TheSafeDeleteTextNamesThePlatformsBin) {
  EXPECT_EQ(toggles()[4].description,
            QStringLiteral("Move cleaned files to the Trash instead of permanent deletion."));
  platform = QStringLiteral("windows");
  makeScope();
  EXPECT_EQ(toggles()[4].description,
            QStringLiteral("Move cleaned files to the Recycle Bin instead of permanent deletion."));
}

}  // namespace
}  // namespace zt::app::onboarding
