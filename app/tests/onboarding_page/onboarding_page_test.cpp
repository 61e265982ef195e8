// A first start from a fresh home folder: the window opens on onboarding, the user clicks
// through the five steps and lands on the dashboard; what was chosen is in the settings
// file. Pictures of every step in dark and light (build/artifacts/onboarding).
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "core/preferences/locale_notifier.h"
#include "core/preferences/preference_store.h"
#include "core/preferences/preferences_service.h"
#include "core/providers/app_providers.h"
#include "core/shell/shell_scope.h"
#include "core/theme/reduce_motion_notifier.h"
#include "core/theme/system_appearance.h"
#include "core/theme/theme_mode_notifier.h"
#include "features/onboarding/presenters/onboarding_scope.h"
#include "l10n/localization_scope.h"
#include "main/app_services.h"
#include "support/accessibility_tree.h"
#include "support/page_view_test.h"
#include "support/tab_walk.h"
#include "support/warning_collector.h"
#include "theme/zm_motion.h"

namespace zt::app::onboarding {
namespace {

using zt::test::pump;
using zt::test::pumpUntil;

class OnboardingPage : public zt::test::PageViewTest {
 protected:
  // Every folder the application reads or writes lies in a fresh temporary home.
  static void SetUpTestSuite() {
    home = new QTemporaryDir;
    const QString root = home->path();
    qputenv("HOME", root.toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (root + "/.local/share").toUtf8());
    qputenv("XDG_CACHE_HOME", (root + "/.cache").toUtf8());
    qputenv("XDG_STATE_HOME", (root + "/.local/state").toUtf8());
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
    // The services follow the desktop's motion setting; the pictures want the steps at rest.
    kit::ZmMotion::instance()->setAnimationsDisabled(true);
  }

  static inline QTemporaryDir* home = nullptr;
  static inline SettingsPreferenceStore* store = nullptr;
  static inline PreferencesService* preferences = nullptr;
};

// Through the accessibility tree and the keyboard, step by step: only the step shown (and
// the bars) is in the tree, nothing of it lies off screen, Tab stays on what shows, and
// every action a theme card offers (a screen reader's first is Toggle) chooses its theme.
TEST_F(OnboardingPage, TheTreeHoldsOnlyTheStepShownAndEveryThemeActionChooses) {
  openRoot(QSize(1200, 780));
  ASSERT_NE(find("page-onboarding"), nullptr) << zt::test::warningText();
  QQuickWindow& window = *page.view;
  const QRect shown(window.mapToGlobal(QPoint(0, 0)), window.size());
  const QStringList steps{"welcome", "permissions", "appearance", "preferences", "ready"};
  for (int step = 0; step < steps.size(); ++step) {
    SCOPED_TRACE(steps.at(step).toStdString());
    for (int other = 0; other < steps.size(); ++other) {
      const QString name = QStringLiteral("onboarding.step.") + steps.at(other);
      EXPECT_EQ(find(name) != nullptr, other == step) << name.toStdString();
    }
    for (QAccessibleInterface* node :
         zt::test::accessibleNodesBelow(window, find("page-onboarding"))) {
      const std::string name = node->text(QAccessible::Name).toStdString();
      EXPECT_LT(node->rect().left(), shown.right()) << name << " is off screen but showing";
      EXPECT_GT(node->rect().right(), shown.left()) << name << " is off screen but showing";
    }
    window.requestActivate();
    for (int i = 0; i < 25; ++i) {
      QTest::keyClick(&window, Qt::Key_Tab);
      pump(2);
      QQuickItem* focused = window.activeFocusItem();
      ASSERT_NE(focused, nullptr);
      if (!focused->activeFocusOnTab()) continue;
      EXPECT_TRUE(focused->isVisible() && focused->isEnabled())
          << focused->objectName().toStdString() << " takes the focus off screen";
      const QPointF centre =
          focused->mapToScene(QPointF(focused->width() / 2, focused->height() / 2));
      EXPECT_TRUE(QRectF(QPointF(0, 0), window.size()).contains(centre))
          << focused->objectName().toStdString() << " takes the focus off screen";
    }
    if (steps.at(step) == QLatin1String("appearance")) {
      for (const char* theme : {"light", "system", "dark"}) {
        QQuickItem* card = find(QStringLiteral("onboarding.theme.") + theme);
        ASSERT_NE(card, nullptr) << theme;
        QAccessibleInterface* node = zt::test::accessibleNodeOf(window, card);
        ASSERT_NE(node, nullptr) << theme;
        ASSERT_NE(node->actionInterface(), nullptr) << theme;
        const QStringList actions = node->actionInterface()->actionNames();
        ASSERT_FALSE(actions.isEmpty()) << theme;
        node->actionInterface()->doAction(actions.first());
        pump();
        EXPECT_TRUE(card->property("selected").toBool())
            << theme << ": its " << actions.first().toStdString() << " does nothing";
      }
    }
    if (step + 1 < steps.size()) click("onboarding.forward");
  }
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// At the smallest window, in the longest language, each focus a Tab gives lands inside what
// the step shows: the language box and the step's own button scroll into view rather than
// sitting behind the bottom bar or below the fold.
TEST_F(OnboardingPage, AtTheSmallestWindowTabKeepsEveryFocusInView) {
  LocalizationScope::shared().setExplicitLanguage(QStringLiteral("de"));
  openRoot(QSize(900, 600));
  ASSERT_NE(find("page-onboarding"), nullptr) << zt::test::warningText();
  QQuickWindow& window = *page.view;
  window.requestActivate();
  const QStringList steps{"welcome", "permissions", "appearance", "preferences", "ready"};
  for (int step = 0; step < steps.size(); ++step) {
    SCOPED_TRACE(steps.at(step).toStdString());
    ASSERT_NE(find(QStringLiteral("onboarding.step.") + steps.at(step)), nullptr);
    const QStringList outOfView = zt::test::focusOutOfView(window);
    EXPECT_TRUE(outOfView.isEmpty()) << outOfView.join(QStringLiteral("\n")).toStdString();
    EXPECT_GT(zt::test::lastTabWalk().size(), 2)
        << zt::test::lastTabWalk().join(QStringLiteral(", ")).toStdString();
    if (step + 1 < steps.size()) click("onboarding.forward");
  }
  LocalizationScope::shared().setExplicitLanguage(QString());
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(OnboardingPage, AFreshStartClicksThroughTheFiveStepsToTheDashboard) {
  openRoot(QSize(1200, 780));
  RouterNotifier& router = *ShellScope::shared().router();
  EXPECT_EQ(router.location(), QStringLiteral("/onboarding"));
  ASSERT_NE(find("page-onboarding"), nullptr) << zt::test::warningText();
  EXPECT_EQ(find("app-shell"), nullptr);
  EXPECT_EQ(find("onboarding.back"), nullptr);  // nothing behind the first step
  EXPECT_EQ(find("onboarding.counter")->property("text").toString(), QStringLiteral("1 of 5"));
  picture("onboarding", "1-welcome");

  // The language applies at once, and following the system again brings English back.
  QQuickItem* language = find("onboarding.language");
  ASSERT_NE(language, nullptr);
  QMetaObject::invokeMethod(language, "chosen", Q_ARG(QVariant, QVariant(QStringLiteral("de"))));
  pump();
  EXPECT_EQ(find("onboarding.counter")->property("text").toString(), QStringLiteral("1 von 5"));
  // The rail's labels show whole, the longer German ones too; where they cannot all fit,
  // only the current step keeps its label.
  auto shownRailLabels = [&] {
    QQuickItem* rail = find("onboarding.rail");
    int shown = 0;
    for (int i = 0; i < 5; ++i) {
      QQuickItem* label = find(QStringLiteral("onboarding.rail.label.%1").arg(i));
      if (!label) continue;
      ++shown;
      EXPECT_LE(label->mapToItem(rail, QPointF(label->width(), 0)).x(), rail->width()) << i;
    }
    return shown;
  };
  EXPECT_EQ(shownRailLabels(), 5);
  page.view->resize(900, 600);
  pump();
  EXPECT_EQ(shownRailLabels(), 1);
  EXPECT_NE(find("onboarding.rail.label.0"), nullptr);
  page.view->resize(1200, 780);
  pump();
  QMetaObject::invokeMethod(language, "chosen",
                            Q_ARG(QVariant, QVariant(QStringLiteral("system"))));
  pump();

  click("onboarding.forward");
  ASSERT_NE(find("onboarding.step.permissions"), nullptr);
  EXPECT_NE(find("onboarding.back"), nullptr);
  picture("onboarding", "2-permissions");

  click("onboarding.forward");
  ASSERT_NE(find("onboarding.step.appearance"), nullptr);
  click("onboarding.theme.light");
  EXPECT_EQ(preferences->themeMode(), ThemeModePreference::Light);
  EXPECT_FALSE(ShellScope::shared().dark());
  click("onboarding.theme.dark");
  picture("onboarding", "3-appearance");

  click("onboarding.forward");
  ASSERT_NE(find("onboarding.step.preferences"), nullptr);
  click("onboarding.pref.notifications.switch");
  click("onboarding.pref.autoScan.switch");
  EXPECT_FALSE(preferences->notifications());
  EXPECT_EQ(preferences->autoScanSchedule(), 2);
  picture("onboarding", "4-preferences");

  click("onboarding.forward");
  ASSERT_NE(find("onboarding.step.ready"), nullptr);
  EXPECT_EQ(find("onboarding.forward"), nullptr);  // no way further but out
  EXPECT_EQ(find("onboarding.skip"), nullptr);
  picture("onboarding", "5-ready");

  click("onboarding.ready.dashboard");
  ASSERT_TRUE(pumpUntil([&] { return find("page-dashboard") != nullptr; }));
  EXPECT_EQ(router.location(), QStringLiteral("/"));
  EXPECT_NE(find("app-shell"), nullptr);
  router.go(QStringLiteral("/onboarding"));  // done for good
  pump();
  EXPECT_EQ(router.location(), QStringLiteral("/"));

  // What the user chose is in the settings file of the fresh home.
  const SettingsPreferenceStore reread;
  EXPECT_EQ(reread.value(QStringLiteral("has_completed_onboarding")).toString(),
            QStringLiteral("true"));
  EXPECT_EQ(reread.value(QStringLiteral("sound_effects")).toString(), QStringLiteral("false"));
  EXPECT_EQ(reread.value(QStringLiteral("notifications")).toString(), QStringLiteral("false"));
  EXPECT_EQ(reread.value(QStringLiteral("theme_mode")).toString(), QStringLiteral("dark"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app::onboarding
