// The shell, the cleaner page and the dashboard through the accessibility tree, as a screen
// reader sees them in-process: every control has a role, a name and a press action that does what a
// click does, the texts of the idle view are in the tree, headings are marked, and Tab
// moves the focus with its ring from control to control.
#include <QAccessible>
#include <QSet>
#include <QTest>

#include "core/router/nav_item.h"
#include "dashboard_page/dashboard_world.h"
#include "features/files/presenters/files_scope.h"
#include "support/accessibility_tree.h"
#include "support/scene_geometry.h"
#include "support/tab_walk.h"
#include "widgets/window_frame.h"
#include "window/window_fixture.h"

namespace zt::app::window_test {
namespace {

using cleaner::CleanerScope;

QList<QAccessibleInterface*> treeOf(QQuickView& view) { return zt::test::accessibleTree(view); }

QAccessibleInterface* nodeOf(QQuickView& view, QObject* object) {
  return zt::test::accessibleNodeOf(view, object);
}

bool isBelow(QObject* object, QQuickItem* ancestor) {
  auto* item = qobject_cast<QQuickItem*>(object);
  return item && (item == ancestor || ancestor->isAncestorOf(item));
}

// The names the tree gives the nodes below `page`, and those of its headings.
struct PageTexts {
  QSet<QString> texts;
  QSet<QString> headings;
};

PageTexts textsBelow(QQuickView& view, QQuickItem* page) {
  PageTexts found;
  for (QAccessibleInterface* node : treeOf(view)) {
    if (!isBelow(node->object(), page)) continue;
    found.texts << node->text(QAccessible::Name);
    if (node->role() == QAccessible::Heading) found.headings << node->text(QAccessible::Name);
  }
  return found;
}

// The visible items below `item` that the keyboard reaches.
void focusable(QQuickItem* item, QList<QQuickItem*>& out) {
  if (!item->isVisible()) return;
  if (item->activeFocusOnTab() && item->isEnabled()) out << item;
  for (QQuickItem* child : item->childItems()) focusable(child, out);
}

// Whether a focus ring shows on the control.
bool hasVisibleRing(QQuickItem* item) {
  const QList<QQuickItem*> children = item->findChildren<QQuickItem*>();
  for (QQuickItem* child : children) {
    const QString name = child->objectName();
    if ((name == QLatin1String("tarvo-focus-ring") || name == QLatin1String("zm-focus-ring")) &&
        child->isVisible()) {
      // Around the control itself or around its box (a checkbox's), never beside it.
      return zt::test::sceneRectOf(item).contains(zt::test::sceneRectOf(child).center());
    }
  }
  return false;
}

class Accessibility : public WindowTest {
 public:
  const QStringList& scanned() const { return core->scanned; }
  // The dashboard over fakes: its smart scan moves only with the test's clock.
  dashboard::testing::DashboardWorld dashboard;

 protected:
  void SetUp() override {
    dashboard.make();
    WindowTest::SetUp();
  }
  void TearDown() override {
    // A scan a case started ends before its clock and sources go.
    if (dashboard.smartScan->isScanning()) {
      dashboard.smartScan->stop();
      dashboard.finishScan();
    }
    WindowTest::TearDown();
    dashboard::DashboardScope::setShared(nullptr);
  }

  void press(const QString& name) {
    QQuickItem* item = find(name);
    ASSERT_NE(item, nullptr) << name.toStdString();
    QAccessibleInterface* node = nodeOf(*view, item);
    ASSERT_NE(node, nullptr) << name.toStdString() << " is not in the tree";
    ASSERT_NE(node->actionInterface(), nullptr) << name.toStdString();
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    pump(20);
  }
  void click(const QString& name) {
    QQuickItem* item = find(name);
    ASSERT_NE(item, nullptr) << name.toStdString();
    QTest::mouseClick(view.get(), Qt::LeftButton, {},
                      zt::test::sceneRectOf(item).center().toPoint());
    pump(20);
  }
};

// One control: where it is, what the tree says it is, and what pressing it does.
struct ControlCase {
  const char* route;
  const char* name;
  QAccessible::Role role;
  // The name the tree gives; without one, the control's visible label is part of it.
  std::function<QString()> expectedName;
  std::function<bool(const Accessibility&)> done;
  // Brings the page to the state that shows the control.
  std::function<void(Accessibility&)> prepare = {};
};

CleanerScope& cleanerScope() { return CleanerScope::shared(); }
dashboard::DashboardScope& dashboardScope() { return dashboard::DashboardScope::shared(); }

QList<ControlCase> controlCases() {
  QList<ControlCase> cases;
  for (int i = 0; i < nav_item::kCount; ++i) {
    const NavItem item = nav_item::fromIndex(i);
    const QString route = nav_item::route(item);
    // Each sidebar row opens its page, from a page other than its own.
    cases << ControlCase{route == QLatin1String("/settings") ? "/" : "/settings",
                         nullptr,
                         QAccessible::Button,
                         {},
                         [route](const Accessibility&) {
                           return ShellScope::shared().router()->location() == route;
                         }};
  }
  cases << ControlCase{"/cleaner", "cleaner.junk.scanButton", QAccessible::Button,
                       [] { return cleanerScope().idle().scanButton; },
                       [](const Accessibility& test) { return !test.scanned().isEmpty(); }};
  cases << ControlCase{
      "/cleaner", "cleaner.junk.idle.preset.2", QAccessible::RadioButton,
      [] { return cleanerScope().idle().presets.value(2).label; },
      [](const Accessibility&) { return cleanerScope().idle().presets.value(2).selected; }};
  cases << ControlCase{"/cleaner", "tarvo-segment-0", QAccessible::PageTab,
                       [] { return cleanerScope().header().presets.value(0).label; },
                       [](const Accessibility&) {
                         return cleanerScope().scanNotifier()->state().preset ==
                                cleaner::ScanPreset::quick;
                       }};
  cases << ControlCase{"/files", "section-tab-files.tab.duplicates", QAccessible::PageTab,
                       [] { return files::FilesScope::shared().header().tabs.value(1).label; },
                       [](const Accessibility&) {
                         return files::FilesScope::shared().selectedTab() == files::kDuplicatesTab;
                       }};
  cases << ControlCase{
      "/", "dashboard.run", QAccessible::Button, [] { return dashboardScope().header().runLabel; },
      [](const Accessibility& test) { return test.dashboard.smartScan->isScanning(); }};
  cases << ControlCase{
      "/",
      "dashboard.stop",
      QAccessible::Button,
      [] { return dashboardScope().header().stopLabel; },
      [](const Accessibility& test) { return test.dashboard.smartScan->state().stopping; },
      [](Accessibility&) { dashboardScope().runScan(); }};
  cases << ControlCase{"/",
                       "dashboard.poll.cleaner.action",
                       QAccessible::Button,
                       [] { return dashboardScope().poll().rows.value(2).action; },
                       [](const Accessibility& test) {
                         return test.dashboard.routes == QStringList{QStringLiteral("/cleaner")};
                       },
                       [](Accessibility& test) {
                         dashboardScope().runScan();
                         test.dashboard.finishScan();
                       }};
  cases << ControlCase{"/", "dashboard.ferrow", QAccessible::Button,
                       [] {
                         return dashboardScope().ferrowTitle() + QStringLiteral(", ") +
                                dashboardScope().ferrowLine();
                       },
                       [](const Accessibility& test) { return !test.dashboard.opened.isEmpty(); }};
  cases << ControlCase{
      "/cleaner", "sidebar-collapse", QAccessible::Button,
      [] { return ShellScope::shared().collapseTooltip(); },
      [](const Accessibility&) { return !ShellScope::shared().sidebar()->expanded(); }};
  return cases;
}

QString navName(int index) {
  return QStringLiteral("nav-") + nav_item::name(nav_item::fromIndex(index));
}

struct ControlRun {
  int index;
  bool byPress;
};

class PressAndClick : public Accessibility, public ::testing::WithParamInterface<ControlRun> {
 protected:
  void TearDown() override {
    ShellScope::shared().sidebar()->set(true);
    Accessibility::TearDown();
  }
};

TEST_P(PressAndClick, DoTheSame) {
  const int index = GetParam().index;
  const ControlCase control = controlCases().value(index);
  const QString name = control.name ? QString::fromLatin1(control.name) : navName(index);
  SCOPED_TRACE(name.toStdString());
  go(QString::fromLatin1(control.route));
  if (control.prepare) {
    control.prepare(*this);
    pump(20);
  }
  QQuickItem* item = find(name);
  ASSERT_NE(item, nullptr);
  QAccessibleInterface* node = nodeOf(*view, item);
  ASSERT_NE(node, nullptr) << "not in the tree";
  EXPECT_EQ(node->role(), control.role);
  if (control.expectedName) {
    EXPECT_FALSE(control.expectedName().isEmpty());
    EXPECT_EQ(node->text(QAccessible::Name), control.expectedName());
  } else {
    const QString label = item->property("label").toString();
    EXPECT_FALSE(label.isEmpty());
    EXPECT_TRUE(node->text(QAccessible::Name).contains(label))
        << node->text(QAccessible::Name).toStdString();
  }
  ASSERT_NE(node->actionInterface(), nullptr);
  EXPECT_TRUE(
      node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  ASSERT_FALSE(control.done(*this));
  if (GetParam().byPress) {
    press(name);
  } else {
    click(name);
  }
  EXPECT_TRUE(control.done(*this));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

std::vector<ControlRun> controlRuns() {
  std::vector<ControlRun> runs;
  for (int i = 0; i < controlCases().size(); ++i)
    runs.push_back({i, true}), runs.push_back({i, false});
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Controls, PressAndClick, ::testing::ValuesIn(controlRuns()),
                         [](const auto& info) {
                           return std::to_string(info.param.index) +
                                  (info.param.byPress ? "_press" : "_click");
                         });

// Every control the keyboard reaches is in the tree with a role, a name and, where it is
// pressed, the press action: the shell's with each page's.
class EveryControl : public Accessibility, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryControl, HasARoleANameAndAnAction) {
  const QString route = QString::fromLatin1(GetParam());
  go(route);
  QList<QQuickItem*> controls;
  const QString pageKey = route == QLatin1String("/") ? QStringLiteral("page-dashboard")
                                                      : QStringLiteral("page-") + route.mid(1);
  for (const QString& part : {QStringLiteral("custom-title-bar"), QStringLiteral("shell-top-bars"),
                              QStringLiteral("app-sidebar"), pageKey}) {
    QQuickItem* root = find(part);
    ASSERT_NE(root, nullptr) << part.toStdString();
    focusable(root, controls);
  }
  ASSERT_GT(controls.size(), nav_item::kCount);
  static const QSet<QAccessible::Role> pressed{QAccessible::Button, QAccessible::CheckBox,
                                               QAccessible::RadioButton, QAccessible::PageTab,
                                               QAccessible::ComboBox};
  for (QQuickItem* control : controls) {
    const std::string name = control->objectName().toStdString();
    QAccessibleInterface* node = nodeOf(*view, control);
    ASSERT_NE(node, nullptr) << name << " is not in the tree";
    EXPECT_NE(node->role(), QAccessible::NoRole) << name;
    EXPECT_NE(node->role(), QAccessible::Client) << name;
    EXPECT_FALSE(node->text(QAccessible::Name).isEmpty()) << name;
    if (pressed.contains(node->role())) {
      ASSERT_NE(node->actionInterface(), nullptr) << name;
      EXPECT_TRUE(node->actionInterface()->actionNames().contains(
          QAccessibleActionInterface::pressAction()))
          << name;
    }
  }
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryControl, ::testing::Values("/cleaner", "/"),
                         [](const auto& info) {
                           return std::string(info.param == std::string("/") ? "dashboard"
                                                                             : "cleaner");
                         });

TEST_F(Accessibility, TheIdleCleanerShowsItsTextsAndHeadingsInTheTree) {
  go(QStringLiteral("/cleaner"));
  QQuickItem* page = find(QStringLiteral("page-cleaner"));
  ASSERT_NE(page, nullptr);
  const auto [texts, headings] = textsBelow(*view, page);
  const cleaner::JunkIdleView idle = cleanerScope().idle();
  QStringList expected{idle.scanTitle, idle.scanDescription, idle.scanButton, idle.footLine};
  for (const cleaner::ScanPresetItem& preset : idle.presets) {
    expected << preset.label << preset.description;
  }
  for (const QString& text : expected) {
    EXPECT_FALSE(text.isEmpty());
    EXPECT_TRUE(texts.contains(text)) << text.toStdString();
  }
  EXPECT_TRUE(headings.contains(cleanerScope().header().title));
  EXPECT_TRUE(headings.contains(idle.scanTitle));
  // The sidebar's group headings are headings too.
  int sidebarHeadings = 0;
  for (QAccessibleInterface* node : treeOf(*view)) {
    if (node->role() == QAccessible::Heading && node->object() &&
        node->object()->objectName().startsWith(QLatin1String("sidebar-group"))) {
      ++sidebarHeadings;
    }
  }
  EXPECT_GT(sidebarHeadings, 0);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// The dashboard's header and card titles are headings, and its texts are in the tree.
TEST_F(Accessibility, TheDashboardShowsItsHeadingsAndTextsInTheTree) {
  go(QStringLiteral("/"));
  QQuickItem* page = find(QStringLiteral("page-dashboard"));
  ASSERT_NE(page, nullptr);
  const auto [texts, headings] = textsBelow(*view, page);
  dashboard::DashboardScope& scope = dashboardScope();
  for (const QString& heading :
       {scope.header().title, scope.timeline().heading, scope.poll().title, scope.telemetry().title,
        scope.record().title, scope.missionLogTitle()}) {
    EXPECT_FALSE(heading.isEmpty());
    EXPECT_TRUE(headings.contains(heading)) << heading.toStdString();
  }
  for (const QString& text : {scope.header().sub, scope.hostLine(), scope.noActivity(),
                              scope.poll().rows.value(0).line()}) {
    EXPECT_FALSE(text.isEmpty());
    EXPECT_TRUE(texts.contains(text)) << text.toStdString();
  }
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// Tab walks every control once around, each showing its focus ring while it has the focus.
TEST_F(Accessibility, TabMovesTheFocusThroughTheShellAndThePageWithItsRing) {
  go(QStringLiteral("/cleaner"));
  view->requestActivate();
  pump();
  QStringList visited;
  for (int i = 0; i < 200; ++i) {
    QTest::keyClick(view.get(), Qt::Key_Tab);
    pump(2);
    QQuickItem* focused = view->activeFocusItem();
    ASSERT_NE(focused, nullptr);
    if (focused == view->contentItem()) continue;
    const QString name = focused->objectName();
    if (visited.contains(name) && name == visited.first()) break;
    visited << name;
    EXPECT_TRUE(focused->isVisible()) << name.toStdString();
    EXPECT_TRUE(hasVisibleRing(focused)) << name.toStdString() << " shows no focus ring";
  }
  for (const char* expected : {"nav-cleaner", "nav-dashboard", "sidebar-collapse",
                               "cleaner.junk.idle.preset.0", "cleaner.junk.scanButton"}) {
    EXPECT_TRUE(visited.contains(QString::fromLatin1(expected)))
        << expected << " never takes the focus; visited: " << visited.join(", ").toStdString();
  }
}

// The window's one title bar: a panel named as the title bar (never plain text) holding the
// name, the uptime as one text and the three window buttons; where the manager decorates the
// window, the bar is left out and the shell starts at the top.
TEST_F(Accessibility, TheTitleBarIsAPanelWithTheWindowButtonsOrNothingUnderTheManagersBar) {
  go(QStringLiteral("/cleaner"));
  QQuickItem* bar = find(QStringLiteral("custom-title-bar"));
  ASSERT_NE(bar, nullptr);
  QAccessibleInterface* node = nodeOf(*view, bar);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->role(), QAccessible::Pane);
  EXPECT_EQ(node->text(QAccessible::Name), ShellScope::shared().titleBarSemantics());
  QStringList buttons;
  for (QAccessibleInterface* below : zt::test::accessibleNodesBelow(*view, bar)) {
    EXPECT_FALSE(below->text(QAccessible::Name).isEmpty())
        << below->object()->objectName().toStdString() << " has no name";
    if (below->role() == QAccessible::Button) buttons << below->text(QAccessible::Name);
  }
  EXPECT_EQ(buttons, (QStringList{QStringLiteral("Minimize"), QStringLiteral("Maximize"),
                                  QStringLiteral("Close")}));

  kit::WindowFrame::instance()->frame(*view, false);
  pump(4);
  EXPECT_EQ(find(QStringLiteral("custom-title-bar")), nullptr);
  EXPECT_EQ(find(QStringLiteral("window-buttons")), nullptr);
  QQuickItem* sidebar = find(QStringLiteral("app-sidebar"));
  ASSERT_NE(sidebar, nullptr);
  EXPECT_EQ(sidebar->mapToScene(QPointF(0, 0)).y(), 0) << "room kept for the left-out bar";
  kit::WindowFrame::instance()->resetForTest();
  view->setFlag(Qt::FramelessWindowHint, false);
  pump(4);
  EXPECT_NE(find(QStringLiteral("custom-title-bar")), nullptr);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// At the smallest window every focus a Tab gives lands inside what shows: through the title
// bar, the sidebar and the page, scrolled into view where the page scrolls.
class FocusInView : public Accessibility, public ::testing::WithParamInterface<const char*> {};

TEST_P(FocusInView, TabKeepsEveryFocusInsideItsViewportAtTheSmallestWindow) {
  view->resize(900, 600);
  go(QString::fromLatin1(GetParam()));
  view->requestActivate();
  pump();
  const QStringList outOfView = zt::test::focusOutOfView(*view);
  EXPECT_TRUE(outOfView.isEmpty()) << outOfView.join(QStringLiteral("\n")).toStdString();
  EXPECT_GT(zt::test::lastTabWalk().size(), nav_item::kCount);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

INSTANTIATE_TEST_SUITE_P(Pages, FocusInView, ::testing::Values("/cleaner", "/"),
                         [](const auto& info) {
                           return std::string(info.param == std::string("/") ? "dashboard"
                                                                             : "cleaner");
                         });

}  // namespace
}  // namespace zt::app::window_test
