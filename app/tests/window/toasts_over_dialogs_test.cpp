// Toasts stay above every open dialog and its dimming, seen and clickable, and the toast
// card and the dialog cast the design tokens' shadows.
#include <QDir>
#include <QQmlComponent>
#include <QTest>

#include "notifications/notification_hub.h"
#include "support/scene_geometry.h"
#include "theme/desktop_tokens.h"
#include "window/window_fixture.h"

namespace zt::app::window_test {
namespace {

using kit::NotificationHub;

// A dialog whose box covers nearly the whole window, so the toast corner lies over it.
constexpr char kDialogQml[] = R"(
import QtQuick
import ZmKit
import App
Item {
    property alias dialog: dialog
    TarvoDialog {
        id: dialog
        Rectangle {
            objectName: "test-dialog-box"
            implicitWidth: 1160
            implicitHeight: 740
            radius: DesktopTokens.borderRadiusMd
            color: Zm.theme.dialogBackground
        }
    }
}
)";

class ToastsOverDialogs : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    go(QStringLiteral("/cleaner"));
    QQmlComponent component(view->engine());
    component.setData(kDialogQml, QUrl());
    holder.reset(qobject_cast<QQuickItem*>(component.beginCreate(view->rootContext())));
    ASSERT_NE(holder, nullptr) << component.errorString().toStdString();
    holder->setParentItem(view->rootObject());
    component.completeCreate();
    dialog = holder->property("dialog").value<QObject*>();
  }
  void TearDown() override {
    while (!NotificationHub::instance()->toasts().isEmpty()) {
      NotificationHub::instance()->dismissToast(NotificationHub::instance()->toasts().first());
    }
    holder.reset();
    ShellScope::shared().setDark(true);
    WindowTest::TearDown();
  }

  void openDialog() {
    QMetaObject::invokeMethod(dialog, "open");
    ASSERT_TRUE(pumpUntil([&] { return dialog->property("opened").toBool(); }));
  }
  kit::ZmNotification* postToast() {
    kit::ZmNotification* toast = NotificationHub::instance()->postText(
        QStringLiteral("Report saved"), kit::ZmNotificationSeverity::Success);
    pump(20);
    return toast;
  }

  std::unique_ptr<QQuickItem> holder;
  QObject* dialog = nullptr;
};

TEST_F(ToastsOverDialogs, AToastPostedWhileADialogIsOpenIsSeenAndClickable) {
  openDialog();
  kit::ZmNotification* toast = postToast();
  QQuickItem* card = find(QStringLiteral("zm-toast-card"));
  ASSERT_NE(card, nullptr) << "no toast in the window";
  QQuickItem* box = find(QStringLiteral("test-dialog-box"));
  ASSERT_NE(box, nullptr);
  const QRectF cardRect = zt::test::sceneRectOf(card);
  EXPECT_TRUE(zt::test::sceneRectOf(box).intersects(cardRect));

  // The card's bottom padding shows the card's own colour, neither dimmed nor covered.
  const QImage shot = view->grabWindow();
  const QString out = QStringLiteral(ZT_BINARY_DIR) + QStringLiteral("/artifacts/shell");
  QDir().mkpath(out);
  EXPECT_TRUE(shot.save(out + QStringLiteral("/toast-over-dialog.png")));
  const QColor expected = card->property("color").value<QColor>();
  const QColor shown =
      shot.pixelColor(QPointF(cardRect.left() + 8, cardRect.bottom() - 5).toPoint());
  EXPECT_NEAR(shown.red(), expected.red(), 3) << shown.name().toStdString();
  EXPECT_NEAR(shown.green(), expected.green(), 3) << shown.name().toStdString();
  EXPECT_NEAR(shown.blue(), expected.blue(), 3) << shown.name().toStdString();

  // A click on its dismiss button reaches the toast and leaves the dialog open.
  QQuickItem* dismiss = find(QStringLiteral("zm-toast-dismiss"));
  ASSERT_NE(dismiss, nullptr);
  QTest::mouseClick(view.get(), Qt::LeftButton, {},
                    zt::test::sceneRectOf(dismiss).center().toPoint());
  pump(20);
  EXPECT_FALSE(NotificationHub::instance()->toasts().contains(toast));
  EXPECT_TRUE(dialog->property("opened").toBool());
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(ToastsOverDialogs, WithoutADialogClicksBesideTheToastReachThePage) {
  postToast();
  ASSERT_NE(find(QStringLiteral("zm-toast-card")), nullptr);
  const QString before = ShellScope::shared().router()->location();
  QQuickItem* row = find(QStringLiteral("nav-dashboard"));
  ASSERT_NE(row, nullptr);
  QTest::mouseClick(view.get(), Qt::LeftButton, {}, zt::test::sceneRectOf(row).center().toPoint());
  pump(20);
  EXPECT_EQ(before, QStringLiteral("/cleaner"));
  EXPECT_EQ(ShellScope::shared().router()->location(), QStringLiteral("/"));
}

struct ShadowCase {
  const char* box;
  const char* shadow;
  bool withDialog;
  QList<kit::ZmShadowSpec> shadows;
};

QList<QQuickItem*> dropShadowsUnder(QQuickItem* item) {
  QList<QQuickItem*> drops;
  for (QQuickItem* child : item->childItems()) {
    // A drop shadow is built of a DropShadowBase of its own: the search stops at the first.
    if (QString::fromLatin1(child->metaObject()->className())
            .startsWith(QLatin1String("DropShadow"))) {
      drops << child;
    } else {
      drops << dropShadowsUnder(child);
    }
  }
  return drops;
}

class CastShadow : public ToastsOverDialogs, public ::testing::WithParamInterface<ShadowCase> {};

// The drop shadows of the graphical effects module, one per design token, around the box.
// (Offscreen the software renderer draws no shader effect, so the test reads the effects
// rather than pixels.)
TEST_P(CastShadow, FallsAroundTheBoxFromTheDesignTokens) {
  if (GetParam().withDialog) {
    openDialog();
  } else {
    postToast();
  }
  QQuickItem* box = find(QString::fromLatin1(GetParam().box));
  QQuickItem* shadow = find(QString::fromLatin1(GetParam().shadow));
  ASSERT_NE(box, nullptr);
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(zt::test::sceneRectOf(shadow), zt::test::sceneRectOf(box));
  EXPECT_EQ(shadow->property("radius").toDouble(), kit::DesktopTokens::borderRadiusMd());
  const QList<QQuickItem*> drops = dropShadowsUnder(shadow);
  const QList<kit::ZmShadowSpec>& expected = GetParam().shadows;
  ASSERT_EQ(drops.size(), expected.size());
  for (qsizetype i = 0; i < drops.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(drops[i]->isVisible());
    EXPECT_EQ(zt::test::sceneRectOf(drops[i]), zt::test::sceneRectOf(box));
    EXPECT_EQ(drops[i]->property("horizontalOffset").toDouble(), expected[i].offsetX);
    EXPECT_EQ(drops[i]->property("verticalOffset").toDouble(), expected[i].offsetY);
    EXPECT_EQ(drops[i]->property("radius").toDouble(), expected[i].blur);
    EXPECT_EQ(drops[i]->property("color").value<QColor>(), expected[i].colour);
    EXPECT_TRUE(drops[i]->property("transparentBorder").toBool());
  }
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// A closed dialog keeps no drop shadow: they are made while its box shows and go with it.
TEST_F(ToastsOverDialogs, ShadowsAreMadeOnlyWhileTheBoxShows) {
  auto* background = dialog->property("background").value<QQuickItem*>();
  ASSERT_NE(background, nullptr);
  auto* shadow = background->findChild<QQuickItem*>(QStringLiteral("tarvo-dialog-shadow"));
  ASSERT_NE(shadow, nullptr);
  EXPECT_TRUE(dropShadowsUnder(shadow).isEmpty());

  openDialog();
  EXPECT_EQ(dropShadowsUnder(shadow).size(), kit::AppShadows::modal().size());

  QMetaObject::invokeMethod(dialog, "close");
  ASSERT_TRUE(pumpUntil([&] { return !dialog->property("visible").toBool(); }));
  EXPECT_TRUE(dropShadowsUnder(shadow).isEmpty());
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

QColor blackAt(int percent) {
  QColor colour(Qt::black);
  colour.setAlphaF(percent / 100.0f);
  return colour;
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, CastShadow,
    ::testing::Values(
        ShadowCase{"zm-toast-card", "zm-toast-shadow", false, {{blackAt(10), 0, 2, 8}}},
        ShadowCase{"test-dialog-box",
                   "tarvo-dialog-shadow",
                   true,
                   {{blackAt(20), 0, 4, 16}, {blackAt(6), 0, 2, 4}}}));

}  // namespace
}  // namespace zt::app::window_test
