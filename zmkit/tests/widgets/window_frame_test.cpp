// The window's own frame: which edge a point resizes from, what the border does with the
// pointer, the title bar's window buttons, and the manager's decorations coming back where
// the platform refuses to move or resize the window (as offscreen does).
#include "widgets/window_frame.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include "widgets/window_edges.h"

namespace zt::kit {
namespace {

constexpr Qt::Edges kNone;
constexpr Qt::Edges kTopLeft = Qt::TopEdge | Qt::LeftEdge;
constexpr Qt::Edges kTopRight = Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges kBottomLeft = Qt::BottomEdge | Qt::LeftEdge;
constexpr Qt::Edges kBottomRight = Qt::BottomEdge | Qt::RightEdge;

TEST(ResizeEdges, APointMapsToTheEdgeOrCornerItLiesOn) {
  const QSizeF window(900, 600);
  const struct {
    QPointF point;
    Qt::Edges edges;
  } cases[] = {
      {{450, 300}, kNone},       // inside
      {{5, 300}, kNone},         // just past the border
      {{0, 300}, Qt::LeftEdge},  // on each edge, away from the corners
      {{4.9, 300}, Qt::LeftEdge},
      {{899, 300}, Qt::RightEdge},
      {{895, 300}, Qt::RightEdge},
      {{450, 0}, Qt::TopEdge},
      {{450, 599}, Qt::BottomEdge},
      {{0, 0}, kTopLeft},  // the corners themselves
      {{899, 0}, kTopRight},
      {{0, 599}, kBottomLeft},
      {{899, 599}, kBottomRight},
      {{2, 15}, kTopLeft},  // along an edge, near a corner
      {{15, 2}, kTopLeft},
      {{2, 16}, Qt::LeftEdge},
      {{16, 2}, Qt::TopEdge},
      {{897, 590}, kBottomRight},
      {{885, 597}, kBottomRight},
      {{10, 10}, kNone},   // near a corner but inside the border
      {{-1, 300}, kNone},  // outside the window
      {{900, 300}, kNone},
      {{450, 600}, kNone},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(resizeEdgesAt(c.point, window), c.edges) << c.point.x() << "," << c.point.y();
  }
  // A window no wider than two borders resizes from its left and top only.
  EXPECT_EQ(resizeEdgesAt({3, 3}, QSizeF(6, 6)), kTopLeft);
}

TEST(ResizeEdges, ThePointerShowsTheDirection) {
  EXPECT_EQ(resizeCursorFor(Qt::LeftEdge), Qt::SizeHorCursor);
  EXPECT_EQ(resizeCursorFor(Qt::RightEdge), Qt::SizeHorCursor);
  EXPECT_EQ(resizeCursorFor(Qt::TopEdge), Qt::SizeVerCursor);
  EXPECT_EQ(resizeCursorFor(Qt::BottomEdge), Qt::SizeVerCursor);
  EXPECT_EQ(resizeCursorFor(kTopLeft), Qt::SizeFDiagCursor);
  EXPECT_EQ(resizeCursorFor(kBottomRight), Qt::SizeFDiagCursor);
  EXPECT_EQ(resizeCursorFor(kTopRight), Qt::SizeBDiagCursor);
  EXPECT_EQ(resizeCursorFor(kBottomLeft), Qt::SizeBDiagCursor);
}

constexpr char kSceneQml[] = R"(
import QtQuick
import QtQuick.Controls
import ZmKit
Item {
    anchors.fill: parent
    property int presses: 0
    property alias popup: popup
    Popup {
        id: popup
        width: 100
        height: 100
        closePolicy: Popup.NoAutoClose
    }
    MouseArea {
        objectName: "content"
        anchors.fill: parent
        onPressed: parent.presses++
    }
    CustomTitleBar {
        width: parent.width
        title: "Zelmor"
    }
}
)";

class OwnFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowFrame::instance()->resetForTest();
    // As the host does: the window is framed before the interface is loaded into it.
    WindowFrame::instance()->frame(view, true);
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(view.engine());
    component.setData(kSceneQml, QUrl());
    root = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    root->setParentItem(view.contentItem());
    view.resize(900, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  }
  void TearDown() override {
    delete root;
    WindowFrame::instance()->resetForTest();
  }

  QQuickItem* find(const char* name) const {
    return root->findChild<QQuickItem*>(QString::fromLatin1(name));
  }
  int presses() const { return root->property("presses").toInt(); }
  void press(QPoint point) {
    QTest::mousePress(&view, Qt::LeftButton, {}, point);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, point);
  }
  void pressAction(const char* name) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(find(name));
    ASSERT_NE(node, nullptr) << name;
    ASSERT_NE(node->actionInterface(), nullptr) << name;
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
  }

  QQuickView view;
  QQuickItem* root = nullptr;
};

TEST_F(OwnFrame, TheBorderTakesTheResizeShapeAndKeepsThePressFromTheContent) {
  EXPECT_TRUE(view.flags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(WindowFrame::instance()->ownFrame());

  QTest::mouseMove(&view, QPoint(450, 300));
  const Qt::CursorShape inside = view.cursor().shape();
  QTest::mouseMove(&view, QPoint(898, 300));
  EXPECT_EQ(view.cursor().shape(), Qt::SizeHorCursor);
  QTest::mouseMove(&view, QPoint(2, 598));
  EXPECT_EQ(view.cursor().shape(), Qt::SizeBDiagCursor);
  QTest::mouseMove(&view, QPoint(450, 300));
  EXPECT_EQ(view.cursor().shape(), inside);

  press(QPoint(450, 300));
  EXPECT_EQ(presses(), 1) << "a press inside reaches the content";
  // The press at the edge goes to the platform, which refuses offscreen: the manager's
  // decorations come back, and with them its own border.
  press(QPoint(450, 598));
  EXPECT_EQ(presses(), 1) << "the border's press reached the content";
  EXPECT_FALSE(view.flags().testFlag(Qt::FramelessWindowHint));
  EXPECT_FALSE(WindowFrame::instance()->ownFrame());
  press(QPoint(450, 598));
  EXPECT_EQ(presses(), 2);
}

// An open popup's overlay takes the window's presses and hands them to the scene itself;
// the border still has them first.
TEST_F(OwnFrame, WithAPopupOpenTheBorderStillHasItsPress) {
  QObject* popup = root->property("popup").value<QObject*>();
  QMetaObject::invokeMethod(popup, "open");
  QCoreApplication::processEvents();
  ASSERT_TRUE(popup->property("visible").toBool());
  press(QPoint(898, 300));
  EXPECT_FALSE(WindowFrame::instance()->ownFrame()) << "the press never asked for a resize";
  EXPECT_EQ(presses(), 0);
}

TEST_F(OwnFrame, AMaximisedWindowHasNoBorder) {
  view.showMaximized();
  QCoreApplication::processEvents();
  ASSERT_EQ(view.visibility(), QWindow::Maximized);
  const QPoint edge(view.width() / 2, view.height() - 2);
  press(edge);
  EXPECT_EQ(presses(), 1);
  EXPECT_TRUE(WindowFrame::instance()->ownFrame());
}

TEST_F(OwnFrame, ARefusedMoveGivesBackTheDecorations) {
  QQuickItem* bar = find("custom-title-bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_FALSE(WindowFrame::instance()->startMove(bar));
  EXPECT_FALSE(view.flags().testFlag(Qt::FramelessWindowHint));
  EXPECT_FALSE(bar->isVisible()) << "the bar would repeat the manager's";
  EXPECT_EQ(bar->height(), 0);
}

TEST_F(OwnFrame, AWindowFramedByTheManagerKeepsItsDecorations) {
  WindowFrame::instance()->frame(view, false);
  EXPECT_FALSE(view.flags().testFlag(Qt::FramelessWindowHint));
  EXPECT_FALSE(find("custom-title-bar")->isVisible());
  EXPECT_FALSE(find("window-buttons")->isVisible());
  press(QPoint(450, 598));
  EXPECT_EQ(presses(), 1) << "no border of its own";
}

TEST_F(OwnFrame, TheWindowButtonsAreNamedButtonsThatActOnTheWindow) {
  const struct {
    const char* name;
    const char* text;
  } buttons[] = {
      {"window-minimize", "Minimize"}, {"window-maximize", "Maximize"}, {"window-close", "Close"}};
  for (const auto& button : buttons) {
    QQuickItem* item = find(button.name);
    ASSERT_NE(item, nullptr) << button.name;
    EXPECT_TRUE(item->activeFocusOnTab()) << button.name;
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
    ASSERT_NE(node, nullptr) << button.name;
    EXPECT_EQ(node->role(), QAccessible::Button) << button.name;
    EXPECT_EQ(node->text(QAccessible::Name), QString::fromLatin1(button.text)) << button.name;
    ASSERT_NE(node->actionInterface(), nullptr) << button.name;
    EXPECT_TRUE(
        node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
        << button.name;
  }
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(find("custom-title-bar"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->role(), QAccessible::Pane) << "read as text, not as a title bar";
  EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Zelmor"));

  pressAction("window-maximize");
  EXPECT_EQ(view.visibility(), QWindow::Maximized);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(find("window-maximize"))->text(QAccessible::Name),
            QStringLiteral("Restore"));
  pressAction("window-maximize");
  EXPECT_EQ(view.visibility(), QWindow::Windowed);

  // Space on the focused button does what the press does.
  find("window-maximize")->forceActiveFocus();
  QTest::keyClick(&view, Qt::Key_Space);
  EXPECT_EQ(view.visibility(), QWindow::Maximized);
  QTest::keyClick(&view, Qt::Key_Return);
  EXPECT_EQ(view.visibility(), QWindow::Windowed);

  pressAction("window-minimize");
  EXPECT_EQ(view.visibility(), QWindow::Minimized);
  view.showNormal();
  pressAction("window-close");
  EXPECT_FALSE(view.isVisible());
}

TEST_F(OwnFrame, ADoubleClickOnTheBarMaximisesAndRestores) {
  QQuickItem* bar = find("custom-title-bar");
  const QPoint middle = bar->mapToScene(QPointF(bar->width() / 3, bar->height() / 2)).toPoint();
  const auto doubleClick = [&] {
    QTest::mouseClick(&view, Qt::LeftButton, {}, middle);
    QTest::mouseClick(&view, Qt::LeftButton, {}, middle);
  };
  doubleClick();
  EXPECT_EQ(view.visibility(), QWindow::Maximized);
  QTest::qWait(400);
  doubleClick();
  EXPECT_EQ(view.visibility(), QWindow::Windowed);
}

}  // namespace
}  // namespace zt::kit
