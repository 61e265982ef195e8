// Opens the application's root offscreen, walks every route and fails on any QML warning;
// saves pictures of the shell with the sidebar in dark and light under the build tree.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QThread>

#include "core/bridge/bridge_service.h"
#include "core/preferences/preference_store.h"
#include "core/providers/app_providers.h"
#include "core/router/nav_item.h"
#include "core/router/shell_settings.h"
#include "core/shell/shell_scope.h"
#include "main/app_entry.h"
#include "support/page_tabs.h"
#include "support/qt_app.h"
#include "support/view_driver.h"
#include "support/warning_collector.h"
#include "theme/zm_motion.h"

namespace {

using zt::app::ShellScope;

using zt::test::findItem;
using zt::test::pump;

class Smoke : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    zt::test::ensureQtApp();
    // The pages' shared instances keep their values in memory, not in the user's settings.
    static zt::app::MemoryPreferenceStore store;
    zt::app::sharedProviderScope().overrideWithValue<zt::app::PreferenceStore>(
        zt::app::sharedPreferencesProvider, store);
    settings = std::make_shared<zt::app::MemoryShellSettings>();
    ShellScope::setShared(std::make_unique<ShellScope>(settings));
    zt::kit::ZmMotion::instance()->setAnimationsDisabled(true);
    // The pages that read the core on opening find it started, as in the application.
    const QFuture<void> core = zt::app::BridgeService::initialize();
    while (!core.isFinished()) QCoreApplication::processEvents();
  }
  void SetUp() override {
    zt::test::startCollectingWarnings();
    zt::app::prepareEngine(*view.engine());
    view.setSource(QUrl(QString::fromLatin1(zt::app::kRootQmlUrl)));
    view.resize(1200, 780);
    view.show();
    pump();
  }
  void TearDown() override { zt::test::stopCollectingWarnings(); }

  QQuickItem* find(const QString& name) const {
    return findItem(qobject_cast<QQuickItem*>(view.rootObject()), name);
  }

  static inline std::shared_ptr<zt::app::MemoryShellSettings> settings;
  QQuickView view;
};

TEST_F(Smoke, EveryRouteOpensInsideTheShellWithoutQmlWarnings) {
  ASSERT_EQ(view.status(), QQuickView::Ready);
  ASSERT_NE(view.rootObject(), nullptr);
  EXPECT_EQ(view.rootObject()->objectName(), QStringLiteral("app-root"));
  ShellScope& shell = ShellScope::shared();
  for (int i = 0; i < zt::app::nav_item::kCount; ++i) {
    const auto item = zt::app::nav_item::fromIndex(i);
    shell.router()->go(zt::app::nav_item::route(item));
    pump();
    const QString name = zt::app::nav_item::name(item);
    EXPECT_NE(find(QStringLiteral("app-shell")), nullptr) << name.toStdString();
    EXPECT_NE(find(QStringLiteral("shell-content")), nullptr) << name.toStdString();
    EXPECT_NE(find(QStringLiteral("nav-") + name), nullptr) << name.toStdString();
    QQuickItem* page = find(QStringLiteral("page-") + name);
    ASSERT_NE(page, nullptr) << name.toStdString();
    static const QStringList kBuiltPages = {
        QStringLiteral("page-cleaner"),  QStringLiteral("page-monitor"),
        QStringLiteral("page-security"), QStringLiteral("page-settings"),
        QStringLiteral("page-apps"),     QStringLiteral("page-tools"),
        QStringLiteral("page-network"),  QStringLiteral("page-files"),
        QStringLiteral("page-dashboard")};
    // A page's tab bar shows every tab of its row in the tab table, and a page with a tab
    // bar has a row there (its own view test clicks each of them).
    const QStringList shownTabs = zt::test::tabLabels(page, name + QStringLiteral(".tabs"));
    bool tabbed = false;
    for (const zt::test::PageTabs& row : zt::test::pageTabs()) {
      if (row.page != name) continue;
      tabbed = true;
      EXPECT_EQ(shownTabs, zt::test::expectedLabels(row, shownTabs)) << name.toStdString();
    }
    if (!tabbed) {
      EXPECT_TRUE(shownTabs.isEmpty()) << name.toStdString();
    }
    // The pages still shown as frames carry the shell's title.
    if (!kBuiltPages.contains(page->objectName())) {
      EXPECT_EQ(page->property("title").toString(), shell.pageTitle());
    }
  }
  shell.sidebar()->toggle();
  pump();
  shell.sidebar()->toggle();
  pump();
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(Smoke, APageIsMadeWhenOpenedKeptWhileShownAndDroppedWhenLeft) {
  ShellScope& shell = ShellScope::shared();
  shell.router()->go(QStringLiteral("/"));
  pump();
  EXPECT_EQ(find(QStringLiteral("page-cleaner")), nullptr);

  shell.router()->go(QStringLiteral("/cleaner"));
  pump();
  const QPointer<QQuickItem> page = find(QStringLiteral("page-cleaner"));
  ASSERT_FALSE(page.isNull());
  // Changes of the shell around the page leave the page itself alone.
  shell.setDark(false);
  shell.sidebar()->toggle();
  pump();
  EXPECT_FALSE(page.isNull());
  EXPECT_EQ(find(QStringLiteral("page-cleaner")), page.data());
  shell.setDark(true);
  shell.sidebar()->toggle();

  shell.router()->go(QStringLiteral("/tools"));
  pump();
  EXPECT_TRUE(page.isNull());
  EXPECT_NE(find(QStringLiteral("page-tools")), nullptr);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(Smoke, AFirstStartShowsOnboardingOutsideTheShell) {
  settings->onboardingDone = false;
  ShellScope::shared().router()->go(QStringLiteral("/settings"));
  pump();
  EXPECT_EQ(ShellScope::shared().router()->location(), QStringLiteral("/onboarding"));
  EXPECT_NE(find(QStringLiteral("page-onboarding")), nullptr);
  EXPECT_EQ(find(QStringLiteral("app-shell")), nullptr);
  settings->onboardingDone = true;
  ShellScope::shared().router()->go(QStringLiteral("/onboarding"));
  pump();
  EXPECT_NE(find(QStringLiteral("page-dashboard")), nullptr);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(Smoke, PicturesOfTheShellInDarkAndLight) {
  const QString out = QStringLiteral(ZT_BINARY_DIR) + QStringLiteral("/artifacts/shell");
  QDir().mkpath(out);
  ShellScope& shell = ShellScope::shared();
  zt::app::NavMarkSources sources;
  sources.junkScanning = true;
  sources.smartScanRunning = true;
  sources.findings = {{zt::app::FindingKind::securityCheck, zt::app::FindingSeverity::critical},
                      {zt::app::FindingKind::diskPressure, zt::app::FindingSeverity::important}};
  shell.marks()->setSources(sources);
  shell.router()->go(QStringLiteral("/cleaner"));
  for (bool dark : {true, false}) {
    for (bool expanded : {true, false}) {
      shell.setDark(dark);
      shell.sidebar()->set(expanded);
      pump(20);
      const QString file =
          QStringLiteral("%1/shell-%2-%3.png")
              .arg(out, dark ? QStringLiteral("dark") : QStringLiteral("light"),
                   expanded ? QStringLiteral("expanded") : QStringLiteral("collapsed"));
      EXPECT_TRUE(view.grabWindow().save(file)) << file.toStdString();
    }
  }
  shell.setDark(true);
  shell.sidebar()->set(true);
  shell.marks()->setSources({});
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

}  // namespace
