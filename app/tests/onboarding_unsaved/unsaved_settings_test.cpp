// A settings file that cannot be written: the window says so over onboarding, which every
// start then shows, in dark and light and at 900 x 600 in German and Portuguese
// (build/artifacts/onboarding). A process of its own: the services start on that store.
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "core/preferences/locale_notifier.h"
#include "core/preferences/preference_store.h"
#include "core/preferences/preferences_service.h"
#include "core/providers/app_providers.h"
#include "core/theme/reduce_motion_notifier.h"
#include "core/theme/system_appearance.h"
#include "core/theme/theme_mode_notifier.h"
#include "main/app_services.h"
#include "support/accessibility_tree.h"
#include "support/page_view_test.h"
#include "support/scene_geometry.h"
#include "support/warning_collector.h"

namespace zt::app::onboarding {
namespace {

// A settings file that cannot be written (a folder stands in its place): every start would
// begin as the first did, so the window says so over onboarding, naming the file, until the
// notice is dismissed; what is chosen meanwhile holds for the run.
class UnsavableSettings : public zt::test::PageViewTest {
 protected:
  static void SetUpTestSuite() {
    home = new QTemporaryDir;
    const QString root = home->path();
    qputenv("HOME", root.toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (root + "/.local/share").toUtf8());
    qputenv("XDG_CACHE_HOME", (root + "/.cache").toUtf8());
    qputenv("XDG_STATE_HOME", (root + "/.local/state").toUtf8());
    const QString config = root + QStringLiteral("/.config");
    file = config + QStringLiteral("/zelmor_tarvo/preferences.conf");
    QDir().mkpath(file);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    PageViewTest::SetUpTestSuite();
    store = new SettingsPreferenceStore;
    preferences = new PreferencesService(*store);
    AppServices::install(
        std::make_unique<AppServices>(*preferences, std::make_unique<FakeAppearance>()));
    const AppServices& services = AppServices::shared();
    ProviderScope& scope = sharedProviderScope();
    scope.overrideWithValue(sharedPreferencesProvider, static_cast<PreferenceStore&>(*store));
    scope.overrideWithValue(preferencesServiceProvider, *preferences);
    scope.overrideWithValue(themeModeProvider, services.themeMode());
    scope.overrideWithValue(reduceMotionProvider, services.reduceMotion());
    scope.overrideWithValue(localeProvider, services.locale());
  }

  static inline QTemporaryDir* home = nullptr;
  static inline QString file;
  static inline SettingsPreferenceStore* store = nullptr;
  static inline PreferencesService* preferences = nullptr;
};

TEST_F(UnsavableSettings, TheWindowSaysSoBelowItsTitleBarUntilDismissed) {
  openRoot(QSize(1200, 780));
  ASSERT_NE(find("page-onboarding"), nullptr) << zt::test::warningText();
  ASSERT_NE(find("unsaved-settings-bar"), nullptr);
  EXPECT_EQ(find("unsaved-settings-title")->property("text").toString(),
            QStringLiteral("Settings cannot be saved"));
  EXPECT_EQ(find("unsaved-settings-text")->property("text").toString(),
            QStringLiteral("Tarvo cannot write ") + file +
                QStringLiteral(". Choices made now last only until Tarvo closes."));
  // Below the title bar, which keeps the top of the window for moving it and its buttons;
  // its button is named apart from the window's Close.
  QQuickItem* titleBar = find("custom-title-bar");
  ASSERT_NE(titleBar, nullptr);
  EXPECT_DOUBLE_EQ(zt::test::sceneRectOf(titleBar).top(), 0);
  EXPECT_DOUBLE_EQ(zt::test::sceneRectOf(find("unsaved-settings-bar")).top(),
                   zt::test::sceneRectOf(titleBar).bottom());
  QAccessibleInterface* dismiss =
      zt::test::accessibleNodeOf(*page.view, find("unsaved-settings-close"));
  ASSERT_NE(dismiss, nullptr);
  EXPECT_EQ(dismiss->text(QAccessible::Name), QStringLiteral("Dismiss notice"));
  picture("onboarding", "unsaved-settings");
  preferences->setSoundEffects(true);
  EXPECT_TRUE(preferences->soundEffects());
  click("unsaved-settings-close");
  EXPECT_EQ(find("unsaved-settings-bar"), nullptr);
  EXPECT_NE(find("page-onboarding"), nullptr);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app::onboarding
