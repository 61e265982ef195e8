// The squarified layout: the worked example, the empty cases, children short of their
// folder and what decides a cell's label.

#include "features/files/models/treemap_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "files/tree_fixtures.h"

namespace zt::app::files {
namespace {

using testing::file;
using testing::folder;

DiskNodeData sized(QList<quint64> sizes, quint64 total = 0) {
  QList<DiskNodeData> children;
  for (int i = 0; i < sizes.size(); ++i) {
    children.append(file("/r/f" + QString::number(i), sizes[i]));
  }
  DiskNodeData node = folder("/r", children);
  if (total == 0) return node;
  return DiskNodeData(node.name(), node.path(), total, true, 8, node.children(), 7);
}

QList<QRectF> rectsOf(const QList<TreemapCell>& cells) {
  QList<QRectF> rects;
  for (const TreemapCell& cell : cells) rects.append(cell.rect);
  return rects;
}

void expectRects(const QList<QRectF>& actual, const QList<QRectF>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (qsizetype i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x(), expected[i].x(), 1e-9) << i;
    EXPECT_NEAR(actual[i].y(), expected[i].y(), 1e-9) << i;
    EXPECT_NEAR(actual[i].width(), expected[i].width(), 1e-9) << i;
    EXPECT_NEAR(actual[i].height(), expected[i].height(), 1e-9) << i;
  }
}

// Sizes 6, 6, 4, 3, 2, 2, 1 on 6 × 4 (scaled by 20 so that every cell is drawn): a column
// of the two 6s, then a strip of the 4 and the 3 along the top of the rest, and so on.
TEST(TreemapLayout, WorkedExample) {
  const QList<TreemapCell> cells = squarifiedLayout(sized({6, 6, 4, 3, 2, 2, 1}), QSizeF(120, 80));
  ASSERT_GE(cells.size(), 4);
  expectRects(rectsOf(cells).mid(0, 4),
              {QRectF(0, 0, 60, 40), QRectF(0, 40, 60, 40), QRectF(60, 0, 60 * 4.0 / 7, 140.0 / 3),
               QRectF(60 + 60 * 4.0 / 7, 0, 60 * 3.0 / 7, 140.0 / 3)});
  EXPECT_EQ(cells[0].node.size(), 6u);
  EXPECT_EQ(cells[2].node.size(), 4u);
  // Every child is placed and the areas follow the sizes.
  ASSERT_EQ(cells.size(), 7);
  double area = 0;
  for (const TreemapCell& cell : cells) area += cell.rect.width() * cell.rect.height();
  EXPECT_NEAR(area, 120 * 80, 1e-6);
}

TEST(TreemapLayout, EmptyNodesDrawNoCells) {
  EXPECT_TRUE(squarifiedLayout(folder("/r", {}), QSizeF(100, 100)).isEmpty());
  EXPECT_TRUE(squarifiedLayout(sized({0, 0}), QSizeF(100, 100)).isEmpty());
  EXPECT_TRUE(squarifiedLayout(sized({5}), QSizeF(1, 100)).isEmpty());
}

// Children that add up to less than their folder (a file counted under another name, an
// unreadable one) leave the rest as background, however the layout ends: the last cell is
// never drawn bigger than its share.
TEST(TreemapLayout, ChildrenShortOfTheirFolderLeaveTheRestAsBackground) {
  struct Case {
    const char* name;
    QList<quint64> sizes;
    quint64 total;
    QSizeF canvas;
    QList<QRectF> rects;
  } cases[] = {
      {"a lone child of its folder's whole size fills the canvas",
       {100},
       100,
       {90, 40},
       {QRectF(0, 0, 90, 40)}},
      {"a lone small child keeps its share", {10}, 100, {90, 40}, {QRectF(0, 0, 9, 40)}},
      {"two quarters fill the left half",
       {25, 25},
       100,
       {100, 100},
       {QRectF(0, 0, 50, 50), QRectF(0, 50, 50, 50)}},
      // The 50 takes a column; the 10 is laid out alone in the rest, a column of its area.
      {"a small last child stays small",
       {50, 10},
       100,
       {90, 40},
       {QRectF(0, 0, 45, 40), QRectF(45, 0, 9, 40)}},
      // 781 KB beside 12 MB in a 20 MB folder: the small one is a strip atop the rest, not
      // the biggest cell.
      {"a small hidden file beside a big one",
       {12000, 781},
       20000,
       {90, 40},
       {QRectF(0, 0, 54, 40), QRectF(54, 0, 36, 781.0 / 20000 * 3600 / 36)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectRects(rectsOf(squarifiedLayout(sized(c.sizes, c.total), c.canvas)), c.rects);
  }
}

// Children whose sum exceeds their folder's size still all find room on the canvas.
TEST(TreemapLayout, ChildrenLargerThanTheirFolderShareTheCanvas) {
  const QList<TreemapCell> cells = squarifiedLayout(sized({60, 60}, 100), QSizeF(100, 100));
  ASSERT_EQ(cells.size(), 2);
  for (const TreemapCell& cell : cells) {
    EXPECT_NEAR(cell.rect.width() * cell.rect.height(), 5000, 1e-6);
    EXPECT_TRUE(QRectF(0, 0, 100, 100).contains(cell.rect))
        << cell.rect.x() << "," << cell.rect.y();
  }
}

TEST(TreemapLayout, WorstAspectRatioEdges) {
  EXPECT_TRUE(std::isinf(worstAspectRatio({1}, 1, 0)));
  EXPECT_TRUE(std::isinf(worstAspectRatio({}, 0, 4)));
  EXPECT_DOUBLE_EQ(worstAspectRatio({6, 6}, 12, 4), 1.5);
  EXPECT_DOUBLE_EQ(worstAspectRatio({6, 6, 4}, 16, 4), 4.0);
}

TEST(TreemapLayout, LabelStyleFollowsTheInsetCell) {
  struct Case {
    QSizeF inset;
    bool shown;
    int lines, fontSize;
    bool size;
  } cases[] = {
      {{45, 20}, true, 1, 9, false},
      {{90, 40}, true, 2, 11, true},
      {{40, 40}, false, 2, 9, false},
      {{100, 16}, false, 1, 11, false},
  };
  for (const Case& c : cases) {
    const CellLabelStyle style = cellLabelStyle(QRectF(QPointF(0, 0), c.inset));
    EXPECT_EQ(style.shown, c.shown) << c.inset.width() << "x" << c.inset.height();
    EXPECT_EQ(style.maxLines, c.lines) << c.inset.width() << "x" << c.inset.height();
    EXPECT_EQ(style.fontSize, c.fontSize) << c.inset.width() << "x" << c.inset.height();
    EXPECT_EQ(style.showsSize, c.size) << c.inset.width() << "x" << c.inset.height();
  }
}

TEST(TreemapLayout, CellsTooSmallToDrawAreLeftOut) {
  const QList<TreemapCell> cells = squarifiedLayout(sized({1000, 1}), QSizeF(100, 100));
  ASSERT_EQ(cells.size(), 1);
  EXPECT_EQ(cells[0].node.size(), 1000u);
}

}  // namespace
}  // namespace zt::app::files
