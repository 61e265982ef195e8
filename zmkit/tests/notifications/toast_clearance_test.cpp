#include "notifications/toast_clearance.h"

#include <gtest/gtest.h>

namespace zt::kit {
namespace {

// A 900 × 600 window, the stack 400 wide 16 px from the right and 80 px above the bottom.
constexpr double kHeight = 600, kOffset = 80, kLeft = 484, kWidth = 400;

struct Case {
  const char* name;
  double stackHeight;
  QList<QRectF> keptClear;
  double bottom;
};

TEST(ToastClearance, TheStackSitsAboveTheActionAreasItWouldCover) {
  const QList<Case> cases = {
      {"nothing kept clear", 70, {}, 520},
      {"an action row under the stack", 70, {QRectF(600, 500, 260, 40)}, 492},
      {"a row beside the stack is left alone", 70, {QRectF(24, 500, 300, 40)}, 520},
      {"a row below the stack with room to spare", 70, {QRectF(600, 540, 260, 40)}, 520},
      {"a row just under the stack's edge", 70, {QRectF(600, 524, 260, 40)}, 516},
      {"a row above the stack's place", 70, {QRectF(600, 200, 260, 40)}, 520},
      {"lifted onto a second area, above both",
       70,
       {QRectF(600, 500, 260, 40), QRectF(480, 440, 200, 40)},
       432},
      {"no room above: the stack keeps the top margin", 300, {QRectF(484, 100, 400, 440)}, 316},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(toastStackBottom(kHeight, kOffset, kLeft, kWidth, c.stackHeight, c.keptClear),
                     c.bottom)
        << c.name;
  }
}

}  // namespace
}  // namespace zt::kit
