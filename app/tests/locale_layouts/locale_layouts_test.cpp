// Every page and every tab of its bar at the smallest window (900 × 600) in German and
// Portuguese, pictured in dark and light (build/artifacts/locales): every tab can be reached
// and shows whole once chosen, no text is cut without an ellipsis or runs out of the window,
// no control is out of the window, cut or over another, and a toast finds a place clear of
// every control. The pages that list what the machine runs, installs and connects (the
// monitor, the applications, the network) show the fixture machines of their own view
// tests, and the others a temporary home, so what this machine holds cannot change a look.
#include <gtest/gtest.h>

#include <QFuture>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include "apps_page/apps_world.h"
#include "core/bridge/bridge_service.h"
#include "core/preferences/preference_store.h"
#include "core/providers/app_providers.h"
#include "core/router/nav_item.h"
#include "core/router/shell_settings.h"
#include "core/shell/shell_scope.h"
#include "features/monitor/presenters/monitor_scope.h"
#include "features/network/presenters/network_scope.h"
#include "l10n/localization_scope.h"
#include "main/app_entry.h"
#include "monitor/monitor_machine.h"
#include "network/fake_geo_service.h"
#include "network/network_world.h"
#include "support/control_fit.h"
#include "support/page_tabs.h"
#include "support/page_view_test.h"
#include "support/qt_app.h"
#include "support/text_fit.h"
#include "support/view_driver.h"
#include "support/warning_collector.h"
#include "theme/zm_motion.h"

namespace zt::test {
namespace {

using app::ShellScope;

QRectF sceneRect(const QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QQuickItem* tabBarOf(QQuickItem* item) {
  if (!item || !item->isVisible()) return nullptr;
  if (item->objectName().endsWith(QLatin1String("tabs")) && item->property("tabs").isValid()) {
    return item;
  }
  if (item->property("tabs").isValid() && item->property("scrolls").isValid()) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* bar = tabBarOf(child)) return bar;
  }
  return nullptr;
}

QList<QQuickItem*> shownTabs(QQuickItem* page) { return tabsUnder(tabBarOf(page)); }

// A tab shows whole inside its bar, or an arrow at the end it lies beyond points to it.
void expectReachable(QQuickItem* bar, QQuickItem* tab) {
  const QRectF inBar = tab->mapRectToItem(bar, QRectF(0, 0, tab->width(), tab->height()));
  const std::string label = tab->property("label").toString().toStdString();
  if (inBar.left() < -0.5) {
    EXPECT_NE(findItem(bar, QStringLiteral("section-tab-before"), true), nullptr)
        << label << " lies before the bar with no arrow to it";
  }
  if (inBar.right() > bar->width() + 0.5) {
    EXPECT_NE(findItem(bar, QStringLiteral("section-tab-after"), true), nullptr)
        << label << " lies after the bar with no arrow to it";
  }
}

// The suite's home: the core and the pages read and keep what they find there.
QTemporaryDir& home() {
  static QTemporaryDir dir;
  return dir;
}

void useTemporaryHome() {
  const QString root = QDir(home().path()).canonicalPath();
  qputenv("HOME", QFile::encodeName(root));
  for (const auto& [name, folder] :
       {std::pair{"XDG_DATA_HOME", "/.local/share"}, std::pair{"XDG_CONFIG_HOME", "/.config"},
        std::pair{"XDG_CACHE_HOME", "/.cache"}, std::pair{"XDG_STATE_HOME", "/.local/state"}}) {
    qputenv(name, QFile::encodeName(root + QString::fromLatin1(folder)));
  }
}

class LocaleLayouts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    useTemporaryHome();
    ensureQtApp();
    static app::MemoryPreferenceStore store;
    app::sharedProviderScope().overrideWithValue<app::PreferenceStore>(
        app::sharedPreferencesProvider, store);
    ShellScope::setShared(
        std::make_unique<ShellScope>(std::make_shared<app::MemoryShellSettings>()));
    kit::ZmMotion::instance()->setAnimationsDisabled(true);
    const QFuture<void> core = app::BridgeService::initialize();
    while (!core.isFinished()) QCoreApplication::processEvents();
  }
  static void TearDownTestSuite() { kit::ZmMotion::instance()->setAnimationsDisabled(false); }

  void SetUp() override {
    startCollectingWarnings();
    useFixtureMachines();
    app::prepareEngine(*view.engine());
    view.setSource(QUrl(QString::fromLatin1(app::kRootQmlUrl)));
    view.resize(900, 600);
    view.show();
    pump();
  }
  void TearDown() override {
    app::LocalizationScope::shared().setExplicitLanguage(QString());
    view.setSource(QUrl());
    pump();
    app::monitor::MonitorScope::setShared(nullptr);
    app::network::NetworkScope::setShared(nullptr);
    app::apps::AppsScope::setShared(nullptr);
    stopCollectingWarnings();
  }

  void useFixtureMachines() {
    app::monitor::testing::offerMachine(monitorMachine);
    app::monitor::MonitorServices monitor =
        monitorMachine.take(home().path() + QStringLiteral("/Documents"));
    monitor.clock = [] { return QDateTime(QDate(2026, 12, 16), QTime(14, 30, 5)); };
    app::monitor::MonitorScope::setShared(
        std::make_unique<app::monitor::MonitorScope>(std::move(monitor)));
    app::network::NetworkScope::setShared(
        std::make_unique<app::network::NetworkScope>(networkMachine.take(geo.options().base)));
    apps.fillFixtures();
    apps.share();
  }

  QQuickItem* root() { return view.contentItem(); }
  // Opens every page and every tab of its bar in the language in force.
  void walkEveryPage();

  // Checks the texts of what is shown now and pictures it as `name`.
  void look(const QString& page, const QString& name) {
    QQuickItem* pageItem = findItem(root(), QStringLiteral("page-") + page, true);
    const QStringList cut = cutTexts(pageItem, view.width()) + misplacedControls(pageItem);
    EXPECT_TRUE(cut.isEmpty()) << language.toStdString() << " " << name.toStdString() << ":\n  "
                               << cut.join(QStringLiteral("\n  ")).toStdString();
    const QString shown = language + QLatin1Char('-') + name;
    pictureInBothThemes(view, QStringLiteral("locales"), shown);
    lookWithAToast(view, QStringLiteral("locales"), shown);
  }

  app::monitor::testing::FakeServices monitorMachine;
  app::network::testing::FakeWorld networkMachine;
  app::network::testing::FakeGeoService geo;
  app::apps::testing::AppsWorld apps;
  QQuickView view;
  QString language;
};

TEST_F(LocaleLayouts, EveryTabIsReachedAndEveryTextShowsWhole) {
  for (const char* code : {"de", "pt"}) {
    language = QString::fromLatin1(code);
    app::LocalizationScope::shared().setExplicitLanguage(language);
    pump();
    walkEveryPage();
  }
  // Qt's animation timer says so when a page made again stops its first animation while
  // animations are off; it is no fault of a view.
  QStringList warnings = collectedWarnings();
  warnings.removeAll(QStringLiteral("QUnifiedTimer::stopAnimationDriver: driver is not running"));
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

void LocaleLayouts::walkEveryPage() {
  for (int i = 0; i < app::nav_item::kCount; ++i) {
    const auto item = app::nav_item::fromIndex(i);
    const QString page = app::nav_item::name(item);
    ShellScope::shared().router()->go(app::nav_item::route(item));
    pump();
    ASSERT_NE(findItem(root(), QStringLiteral("page-") + page, true), nullptr)
        << page.toStdString();
    QQuickItem* pageItem = findItem(root(), QStringLiteral("page-") + page, true);
    const int count = shownTabs(pageItem).size();
    if (count == 0) look(page, page);
    for (int t = 0; t < count; ++t) {
      QQuickItem* tab = shownTabs(pageItem).value(t);
      ASSERT_NE(tab, nullptr) << language.toStdString() << " " << page.toStdString() << " tab "
                              << t;
      expectReachable(tabBarOf(pageItem), tab);
      QMetaObject::invokeMethod(tab, "clicked");
      pump();
      pageItem = findItem(root(), QStringLiteral("page-") + page, true);
      tab = shownTabs(pageItem).value(t);
      ASSERT_NE(tab, nullptr) << page.toStdString() << " tab " << t;
      const QRectF shown = sceneRect(tab);
      EXPECT_GE(shown.left(), -0.5) << page.toStdString() << " tab " << t;
      EXPECT_LE(shown.right(), view.width() + 0.5) << page.toStdString() << " tab " << t;
      look(page, page + QLatin1Char('-') + QString::number(t));
    }
  }
}

}  // namespace
}  // namespace zt::test
