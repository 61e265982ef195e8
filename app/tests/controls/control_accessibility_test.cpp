// What a screen reader learns of the shared controls: a disabled control says so, takes no
// focus and does nothing when pressed through the tree; enabling it again is announced.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>

#include "main/app_entry.h"
#include "support/qt_app.h"

namespace zt::app {
namespace {

struct ControlCase {
  const char* qml;
  const char* signal;
};

class ControlAccessibility : public ::testing::TestWithParam<ControlCase> {
 protected:
  static void SetUpTestSuite() { test::ensureQtApp(); }

  QQuickItem* show(const QByteArray& qml) {
    prepareEngine(*view.engine());
    QQmlComponent component(view.engine());
    component.setData("import QtQuick\nimport ZmKit\nimport App\n" + qml, QUrl());
    auto* item = qobject_cast<QQuickItem*>(component.create());
    EXPECT_NE(item, nullptr) << component.errorString().toStdString();
    if (!item) return nullptr;
    view.setContent(QUrl(), &component, item);
    view.resize(320, 120);
    view.show();
    QCoreApplication::processEvents();
    return item;
  }

  QQuickView view;
};

TEST_P(ControlAccessibility, TheTreeFollowsEnabled) {
  QQuickItem* control = show(GetParam().qml);
  ASSERT_TRUE(control);
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
  ASSERT_NE(node, nullptr);
  ASSERT_NE(node->actionInterface(), nullptr);
  EXPECT_FALSE(node->text(QAccessible::Name).isEmpty());
  EXPECT_EQ(node->parent(), QAccessible::queryAccessibleInterface(&view));
  QSignalSpy acted(control, GetParam().signal);

  control->setEnabled(false);
  EXPECT_TRUE(node->state().disabled);
  EXPECT_FALSE(node->state().focusable);
  node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(acted.count(), 0);

  control->setEnabled(true);
  EXPECT_FALSE(node->state().disabled);
  EXPECT_TRUE(node->state().focusable);
  node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(acted.count(), 1);
}

// Every action the control offers (a check box's or radio button's toggle, which screen
// readers offer first, as well as the press) does what a click does.
TEST_P(ControlAccessibility, EveryOfferedActionActs) {
  QQuickItem* control = show(GetParam().qml);
  ASSERT_TRUE(control);
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
  ASSERT_NE(node, nullptr);
  ASSERT_NE(node->actionInterface(), nullptr);
  QSignalSpy acted(control, GetParam().signal);
  for (const QString& action : node->actionInterface()->actionNames()) {
    if (action == QAccessibleActionInterface::setFocusAction()) continue;
    const int before = acted.count();
    node->actionInterface()->doAction(action);
    EXPECT_EQ(acted.count(), before + 1) << action.toStdString() << " does nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(
    SharedControls, ControlAccessibility,
    ::testing::Values(
        ControlCase{"TarvoButton { text: \"Clean 0 B\" }", SIGNAL(clicked())},
        ControlCase{"TarvoButton { property int extra: 1; text: \"Scan\" }", SIGNAL(clicked())},
        ControlCase{"TarvoIconButton { icon: 1; tooltip: \"Close\" }", SIGNAL(clicked())},
        ControlCase{"TarvoChip { label: \"Size\" }", SIGNAL(tapped())},
        ControlCase{"TarvoCheckbox { label: \"Logs\" }", SIGNAL(toggled(bool))},
        ControlCase{"TarvoSwitch { semanticLabel: \"Sounds\" }", SIGNAL(toggled(bool))},
        ControlCase{"TarvoRadio { label: \"Dark\" }", SIGNAL(chosen())},
        ControlCase{"TarvoChoice { semanticLabel: \"Dark theme\" }", SIGNAL(tapped())},
        ControlCase{"SectionTab { label: \"Audit\" }", SIGNAL(clicked())},
        ControlCase{"HoverIconButton { icon: 1; tooltip: \"Back\" }", SIGNAL(tapped())},
        ControlCase{"HoverWidget { accessibleName: \"Copy\"; width: 40; height: 20 }",
                    SIGNAL(tapped())}),
    [](const auto& info) { return std::to_string(info.index); });

// A control counts as showing only while some of it lies inside what can be seen of it: a
// button scrolled out of its list's viewport is in the tree, but not on the screen.
class ControlsInView : public ControlAccessibility {};

TEST_F(ControlsInView, OnlyAControlInsideItsViewportIsShowing) {
  auto* list = qobject_cast<QQuickItem*>(show(R"(
Flickable {
    width: 320; height: 120; clip: true; contentHeight: 1200
    Column {
        TarvoButton { objectName: "top"; text: "Top" }
        Item { width: 1; height: 1000 }
        TarvoButton { objectName: "far"; text: "Far" }
    }
})"));
  ASSERT_TRUE(list);
  auto stateOf = [&](const char* name) {
    return QAccessible::queryAccessibleInterface(
               list->findChild<QQuickItem*>(QString::fromLatin1(name)))
        ->state();
  };
  EXPECT_FALSE(stateOf("top").offscreen);
  EXPECT_TRUE(stateOf("far").offscreen);
  EXPECT_FALSE(stateOf("far").invisible) << "a control out of view is still in the tree";
  list->setProperty("contentY", 1000);
  EXPECT_TRUE(stateOf("top").offscreen);
  EXPECT_FALSE(stateOf("far").offscreen);
}

}  // namespace
}  // namespace zt::app
