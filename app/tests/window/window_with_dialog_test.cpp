// While a dialog is open the window's title bar stays free: a drag on it still moves the
// window (the dialog with it), the press does not close the dialog, and a screen reader
// still finds the title bar and its buttons while what the dialog covers is hidden.
#include <QQmlComponent>
#include <QTest>

#include "shared/widgets/dialog_cover.h"
#include "support/accessibility_tree.h"
#include "support/scene_geometry.h"
#include "widgets/window_frame.h"
#include "window/window_fixture.h"

namespace zt::app::window_test {
namespace {

constexpr char kSmallDialogQml[] = R"(
import QtQuick
import ZmKit
import App
Item {
    property alias dialog: dialog
    TarvoDialog {
        id: dialog
        Rectangle {
            objectName: "test-dialog-box"
            implicitWidth: 400
            implicitHeight: 300
            color: Zm.theme.dialogBackground
        }
    }
}
)";

class WindowWithDialog : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    go(QStringLiteral("/cleaner"));
    QQmlComponent component(view->engine());
    component.setData(kSmallDialogQml, QUrl());
    holder.reset(qobject_cast<QQuickItem*>(component.beginCreate(view->rootContext())));
    ASSERT_NE(holder, nullptr) << component.errorString().toStdString();
    holder->setParentItem(view->rootObject());
    component.completeCreate();
    dialog = holder->property("dialog").value<QObject*>();
    QMetaObject::invokeMethod(dialog, "open");
    ASSERT_TRUE(pumpUntil([&] { return dialog->property("opened").toBool(); }));
    titleBar = find(QStringLiteral("custom-title-bar"));
    ASSERT_NE(titleBar, nullptr);
  }
  void TearDown() override {
    if (dialog && dialog->property("opened").toBool()) {
      QMetaObject::invokeMethod(dialog, "close");
      pumpUntil([&] { return !dialog->property("visible").toBool(); });
    }
    holder.reset();
    WindowTest::TearDown();
  }
  bool dialogOpen() const { return dialog->property("visible").toBool(); }

  std::unique_ptr<QQuickItem> holder;
  QObject* dialog = nullptr;
  QQuickItem* titleBar = nullptr;
};

TEST_F(WindowWithDialog, ADragOnTheTitleBarReachesItAndKeepsTheDialog) {
  EXPECT_DOUBLE_EQ(kit::WindowFrame::instance()->titleBarBottom(),
                   zt::test::sceneRectOf(titleBar).bottom());
  QQuickItem* moveArea = findVisible(titleBar, QStringLiteral("window-move-area"));
  ASSERT_NE(moveArea, nullptr);
  const QPoint start = zt::test::sceneRectOf(titleBar).center().toPoint() - QPoint(150, 0);
  QTest::mousePress(view.get(), Qt::LeftButton, {}, start);
  pump(5);
  EXPECT_TRUE(moveArea->property("pressed").toBool()) << "the barrier took the press";
  QTest::mouseMove(view.get(), start + QPoint(40, 30));
  pump(5);
  EXPECT_TRUE(moveArea->property("moving").toBool()) << "the drag asked for no move";
  QTest::mouseRelease(view.get(), Qt::LeftButton, {}, start + QPoint(40, 30));
  pump(10);
  EXPECT_TRUE(dialogOpen()) << "a press on the title bar closed the dialog";
}

TEST_F(WindowWithDialog, APressOnTheBarrierBelowTheTitleBarStillClosesTheDialog) {
  QQuickItem* barrier = findVisible(view->contentItem(), QStringLiteral("tarvo-dialog-barrier"));
  ASSERT_NE(barrier, nullptr);
  EXPECT_DOUBLE_EQ(zt::test::sceneRectOf(barrier).top(), zt::test::sceneRectOf(titleBar).bottom());
  const QPoint below(20, static_cast<int>(zt::test::sceneRectOf(titleBar).bottom()) + 40);
  QTest::mouseClick(view.get(), Qt::LeftButton, {}, below);
  EXPECT_TRUE(pumpUntil([&] { return !dialogOpen(); })) << "the barrier let the press through";
}

TEST_F(WindowWithDialog, TheTreeKeepsTheTitleBarAndItsButtonsAndHidesTheRest) {
  QStringList names;
  bool pageControl = false;
  QQuickItem* page = find(QStringLiteral("shell-content"));
  ASSERT_NE(page, nullptr);
  for (QAccessibleInterface* node : zt::test::accessibleTree(*view)) {
    auto* item = qobject_cast<QQuickItem*>(node->object());
    if (!item) continue;
    if (titleBar == item || titleBar->isAncestorOf(item)) names << node->text(QAccessible::Name);
    if (page->isAncestorOf(item)) pageControl = true;
  }
  EXPECT_FALSE(pageControl) << "what the dialog covers is read";
  for (const char* button : {"Minimize", "Maximize", "Close"}) {
    EXPECT_TRUE(names.contains(QString::fromLatin1(button))) << button << " left the tree";
  }
  QAccessibleInterface* bar = zt::test::accessibleNodeOf(*view, titleBar);
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->parent(), nullptr);
  EXPECT_GE(bar->parent()->indexOfChild(bar), 0) << "the title bar's parent does not hold it";
}

}  // namespace
}  // namespace zt::app::window_test
