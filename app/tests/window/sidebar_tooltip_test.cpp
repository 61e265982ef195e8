// The collapsed sidebar names its rows in tooltips beside them, which cover neither the row
// above nor the one below.
#include <QTest>

#include "support/scene_geometry.h"
#include "window/window_fixture.h"

namespace zt::app::window_test {
namespace {

class SidebarTooltip : public WindowTest {};

TEST_F(SidebarTooltip, ACollapsedRowsTooltipStandsBesideIt) {
  go(QStringLiteral("/cleaner"));
  QQuickItem* collapse = find(QStringLiteral("sidebar-collapse"));
  ASSERT_NE(collapse, nullptr);
  QTest::mouseClick(view.get(), Qt::LeftButton, {},
                    zt::test::sceneRectOf(collapse).center().toPoint());
  QQuickItem* sidebar = find(QStringLiteral("app-sidebar"));
  ASSERT_NE(sidebar, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return sidebar->width() <= 64; })) << "the sidebar stays wide";
  pump(20);
  QQuickItem* above = find(QStringLiteral("nav-cleaner"));
  QQuickItem* row = find(QStringLiteral("nav-security"));
  QQuickItem* below = find(QStringLiteral("nav-monitor"));
  ASSERT_TRUE(above && row && below);
  QQuickItem* navRow = row;
  QTest::mouseMove(view.get(), zt::test::sceneRectOf(navRow).center().toPoint());
  QObject* tip = navRow->findChild<QObject*>(QStringLiteral("zm-tool-tip"));
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return tip->property("opened").toBool(); }))
      << "no tooltip on the collapsed row";
  auto* box = tip->property("contentItem").value<QQuickItem*>();
  ASSERT_NE(box, nullptr);
  const QRectF shown = zt::test::sceneRectOf(box->parentItem() ? box->parentItem() : box);
  EXPECT_FALSE(shown.intersects(zt::test::sceneRectOf(above))) << "covers the row above";
  EXPECT_FALSE(shown.intersects(zt::test::sceneRectOf(below))) << "covers the row below";
  EXPECT_GE(shown.left(), zt::test::sceneRectOf(navRow).right());
  ShellScope::shared().sidebar()->toggle();
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app::window_test
