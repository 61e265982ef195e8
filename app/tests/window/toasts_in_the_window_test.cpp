// Toasts as the application places them and as a screen reader finds them: 80 px above the
// window's bottom edge after a junk scan at the smallest window, and in the tree only while
// one shows, as a notification named by it, inside the window.
#include <QTest>

#include "notifications/notification_hub.h"
#include "support/accessibility_tree.h"
#include "support/control_fit.h"
#include "support/scene_geometry.h"
#include "window/window_fixture.h"

namespace zt::app::window_test {
namespace {

using kit::NotificationHub;

class ToastsInTheWindow : public WindowTest {
 protected:
  void TearDown() override {
    NotificationHub* hub = NotificationHub::instance();
    while (!hub->toasts().isEmpty()) hub->dismissToast(hub->toasts().first());
    WindowTest::TearDown();
  }

  kit::ZmNotification* post(const QString& title) {
    kit::ZmNotification* toast =
        NotificationHub::instance()->postText(title, kit::ZmNotificationSeverity::Success);
    pump(20);
    return toast;
  }
  // What the tree holds of the toast layer: the toasts, and any dialog or notification (the
  // layer itself, as it was: a window-sized dialog without a name or children).
  QList<QAccessibleInterface*> toastNodes() const {
    QList<QAccessibleInterface*> nodes;
    for (QAccessibleInterface* node : zt::test::accessibleTree(*view)) {
      const QAccessible::Role role = node->role();
      if (role == QAccessible::AlertMessage || role == QAccessible::Notification ||
          role == QAccessible::Dialog) {
        nodes << node;
      }
    }
    return nodes;
  }
};

TEST_F(ToastsInTheWindow, AToastStandsEightyPixelsAboveTheBottomAfterAJunkScan) {
  view->resize(900, 600);
  go(QStringLiteral("/cleaner"));
  QQuickItem* scan = find(QStringLiteral("cleaner.junk.scanButton"));
  ASSERT_NE(scan, nullptr);
  QTest::mouseClick(view.get(), Qt::LeftButton, {}, zt::test::sceneRectOf(scan).center().toPoint());
  ASSERT_TRUE(pumpUntil([&] { return !core->scanned.isEmpty(); }));
  pump(20);
  post(QStringLiteral("Scan complete: 1 item, 40 KB"));
  QQuickItem* card = find(QStringLiteral("zm-toast-card"));
  ASSERT_NE(card, nullptr);
  const QRectF shown = zt::test::sceneRectOf(card);
  EXPECT_DOUBLE_EQ(view->height() - shown.bottom(), 80) << "the card ends at " << shown.bottom();
  EXPECT_DOUBLE_EQ(view->width() - shown.right(), 16);
  EXPECT_TRUE(zt::test::toastsOverControls(*view).isEmpty())
      << zt::test::toastsOverControls(*view).join(QStringLiteral("; ")).toStdString();
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(ToastsInTheWindow, TheTreeHoldsTheToastsOnlyWhileTheyShowEachNamedByItsTitle) {
  go(QStringLiteral("/cleaner"));
  EXPECT_TRUE(toastNodes().isEmpty()) << "a toast layer with no toast";

  post(QStringLiteral("Report saved"));
  kit::ZmNotification* newer = post(QStringLiteral("Cleaned 40 KB"));
  const QList<QAccessibleInterface*> nodes = toastNodes();
  ASSERT_EQ(nodes.size(), 2);
  const QRect window(view->mapToGlobal(QPoint(0, 0)), view->size());
  QStringList names;
  for (QAccessibleInterface* node : nodes) {
    EXPECT_EQ(node->role(), QAccessible::AlertMessage);
    names << node->text(QAccessible::Name);
    EXPECT_TRUE(window.contains(node->rect()))
        << "outside the window: " << node->rect().x() << "," << node->rect().y();
  }
  EXPECT_EQ(names, (QStringList{QStringLiteral("Report saved"), QStringLiteral("Cleaned 40 KB")}));

  NotificationHub::instance()->dismissToast(newer);
  NotificationHub::instance()->dismissToast(NotificationHub::instance()->toasts().first());
  pump(20);
  EXPECT_TRUE(toastNodes().isEmpty()) << "the layer stays after its last toast";
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// Every action of a toast ("Show" on a download, "Show in file manager" on an export) is a
// button named by its text, and its press does what a click does.
TEST_F(ToastsInTheWindow, EveryToastActionIsAButtonNamedByItsText) {
  go(QStringLiteral("/cleaner"));
  int shown = 0;
  int revealed = 0;
  kit::app_notification::success(
      QStringLiteral("Exported"),
      {{kit::zmText(QStringLiteral("Show")), [&] { ++shown; }},
       {kit::zmText(QStringLiteral("Show in file manager")), [&] { ++revealed; }}});
  pump(20);
  QQuickItem* row = find(QStringLiteral("notification-actions-row"));
  ASSERT_NE(row, nullptr);
  QMap<QString, QAccessibleInterface*> buttons;
  for (QAccessibleInterface* node : zt::test::accessibleNodesBelow(*view, row)) {
    if (node->role() == QAccessible::Button) buttons.insert(node->text(QAccessible::Name), node);
  }
  ASSERT_EQ(buttons.keys(),
            (QStringList{QStringLiteral("Show"), QStringLiteral("Show in file manager")}));
  for (QAccessibleInterface* button : buttons) {
    ASSERT_NE(button->actionInterface(), nullptr);
    EXPECT_TRUE(button->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    EXPECT_TRUE(button->state().focusable) << "not in the Tab order";
  }
  buttons.value(QStringLiteral("Show in file manager"))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  pump(5);
  EXPECT_EQ(revealed, 1);
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app::window_test
