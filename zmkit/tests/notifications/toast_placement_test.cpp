#include "notifications/toast_placement.h"

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
void PrintTo(const QRectF& rect, std::ostream* out) {
  *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}
QT_END_NAMESPACE

namespace zt::kit {
namespace {

struct Case {
  const char* name;
  QList<QRectF> controls;
  QRectF place;
  double bottomOffset = 16;
  QSizeF stack = QSizeF(400, 70);
  QSizeF window = QSizeF(900, 600);
};

TEST(ToastPlacement, TheStackTakesTheNearestPlaceClearOfEveryControl) {
  const QList<Case> cases = {
      {"nothing in the way: the bottom-right corner", {}, QRectF(484, 514, 400, 70)},
      {"a button beside the stack is left alone",
       {QRectF(24, 540, 300, 40)},
       QRectF(484, 514, 400, 70)},
      {"a button under the corner: just above it, 8 px clear",
       {QRectF(700, 540, 150, 32)},
       QRectF(484, 462, 400, 70)},
      {"a button under the left of its place: narrower, beside it, at its place",
       {QRectF(506, 459, 120, 31)},
       QRectF(634, 422, 250, 98),
       80,
       QSizeF(400, 61)},
      {"a button under its place leaves less than 240 px: just above it",
       {QRectF(560, 459, 120, 31)},
       QRectF(484, 390, 400, 61),
       80,
       QSizeF(400, 61)},
      {"a list down the right side with room at its top: up to there",
       {QRectF(600, 100, 276, 500)},
       QRectF(484, 22, 400, 70)},
      {"a list down the whole right side: the column left of it",
       {QRectF(600, 0, 276, 600)},
       QRectF(192, 514, 400, 70)},
      {"blocked all the way up: below the preferred place",
       {QRectF(600, 0, 276, 470)},
       QRectF(484, 478, 400, 70),
       80},
      {"only a narrow gap: narrower and taller as its lines wrap",
       {QRectF(0, 0, 900, 300), QRectF(0, 300, 240, 300), QRectF(560, 300, 340, 300)},
       QRectF(292, 476, 260, 108)},
      {"no clear place: the one that covers the least",
       {QRectF(0, 0, 900, 560)},
       QRectF(484, 514, 400, 70),
       80},
      {"a narrowed stack widens again once there is room",
       {},
       QRectF(484, 476, 400, 108),
       16,
       QSizeF(260, 108)},
      {"a small window: 268 px wide",
       {},
       QRectF(16, 114, 268, 70),
       16,
       QSizeF(268, 70),
       QSizeF(300, 200)},
      {"a stack taller than the window keeps the top margin",
       {},
       QRectF(484, 16, 400, 150),
       16,
       QSizeF(400, 150),
       QSizeF(900, 100)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(placeToastStack({c.window, c.stack, c.bottomOffset}, c.controls), c.place) << c.name;
  }
}

// A text is kept in view where a place clear of the controls leaves it: the stack moves on to
// a place clear of both, and only where the window has none does it lie over a text.
TEST(ToastPlacement, TheStackLeavesTextsInViewWhereThereIsRoom) {
  const struct {
    const char* name;
    QList<QRectF> controls;
    QList<QRectF> texts;
    QRectF place;
  } cases[] = {
      {"a title under the corner: just above it",
       {},
       {QRectF(500, 540, 300, 20)},
       QRectF(484, 462, 400, 70)},
      {"a title under the corner and a button above it: above the button",
       {QRectF(480, 400, 400, 60)},
       {QRectF(500, 540, 300, 20)},
       QRectF(484, 322, 400, 70)},
      {"a title under the corner and a list above it: the column to the left",
       {QRectF(480, 0, 400, 460)},
       {QRectF(500, 540, 300, 20)},
       QRectF(92, 514, 400, 70)},
      {"text everywhere: clear of the controls only",
       {QRectF(700, 540, 150, 32)},
       {QRectF(0, 0, 900, 600)},
       QRectF(484, 462, 400, 70)},
  };
  for (const auto& c : cases) {
    const ToastStackRequest request{QSizeF(900, 600), QSizeF(400, 70), 16};
    EXPECT_EQ(placeToastStack(request, c.controls, c.texts), c.place) << c.name;
  }
}

}  // namespace
}  // namespace zt::kit
