#include "shared/widgets/control_logic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "features/cleaner/presenters/scan_preset_items.h"

namespace zt::app {
namespace {

TEST(ControlLogic, ActivationKeysIgnoreRepeats) {
  EXPECT_TRUE(TarvoControls::activates(Qt::Key_Space, false));
  EXPECT_TRUE(TarvoControls::activates(Qt::Key_Return, false));
  EXPECT_TRUE(TarvoControls::activates(Qt::Key_Enter, false));
  EXPECT_FALSE(TarvoControls::activates(Qt::Key_Space, true));
  EXPECT_FALSE(TarvoControls::activates(Qt::Key_Tab, false));
}

TEST(ControlLogic, CheckboxAsksForTheOppositeAndTicksAPartialBox) {
  EXPECT_TRUE(TarvoControls::checkboxNext(false, false));
  EXPECT_FALSE(TarvoControls::checkboxNext(true, false));
  EXPECT_TRUE(TarvoControls::checkboxNext(false, true));
  EXPECT_TRUE(TarvoControls::checkboxNext(true, true));
}

TEST(ControlLogic, SliderFractionStaysInRange) {
  EXPECT_DOUBLE_EQ(TarvoControls::sliderFraction(15.5, 1, 30), 0.5);
  EXPECT_DOUBLE_EQ(TarvoControls::sliderFraction(-4, 0, 1), 0);
  EXPECT_DOUBLE_EQ(TarvoControls::sliderFraction(4, 0, 1), 1);
  EXPECT_DOUBLE_EQ(TarvoControls::sliderFraction(3, 5, 5), 0);  // empty range
}

struct PointerCase {
  double x, width, inset, from, to, step, want;
};

TEST(ControlLogic, SliderValueUnderThePointerSnapsToSteps) {
  const PointerCase cases[] = {
      {3, 206, 3, 0, 1, 0, 0},                                   // thumb centre at the left end
      {203, 206, 3, 0, 1, 0, 1},                                 // and at the right end
      {103, 206, 3, 0, 1, 0, 0.5}, {-50, 206, 3, 0, 1, 0, 0},    // dragged past either end
      {500, 206, 3, 0, 1, 0, 1},   {103, 206, 3, 1, 30, 1, 16},  // 15.5 rounds to the step 16
      {90, 206, 3, 1, 30, 1, 14},                                // 13.6 rounds to 14
      {50, 6, 3, 0, 10, 0, 0},                                   // no room to move
  };
  for (const PointerCase& c : cases) {
    EXPECT_DOUBLE_EQ(TarvoControls::sliderValueAt(c.x, c.width, c.inset, c.from, c.to, c.step),
                     c.want)
        << "x " << c.x << " step " << c.step;
  }
}

struct KeyCase {
  double value, from, to, step;
  int key;
  double want;
};

TEST(ControlLogic, SliderKeysStepAndStopAtTheEnds) {
  const KeyCase cases[] = {
      {5, 1, 30, 1, Qt::Key_Right, 6},
      {5, 1, 30, 1, Qt::Key_Up, 6},
      {5, 1, 30, 1, Qt::Key_Left, 4},
      {5, 1, 30, 1, Qt::Key_Down, 4},
      {5, 1, 30, 1, Qt::Key_PageUp, 15},
      {5, 1, 30, 1, Qt::Key_PageDown, 1},
      {30, 1, 30, 1, Qt::Key_Right, 30},
      {5, 1, 30, 1, Qt::Key_Home, 1},
      {5, 1, 30, 1, Qt::Key_End, 30},
      {0.5, 0, 1, 0, Qt::Key_Right, 0.51},  // continuous: a hundredth of the range
  };
  for (const KeyCase& c : cases) {
    const QVariant next = TarvoControls::sliderValueAfterKey(c.value, c.from, c.to, c.step, c.key);
    ASSERT_TRUE(next.isValid()) << c.key;
    EXPECT_NEAR(next.toDouble(), c.want, 1e-9) << "key " << c.key << " from " << c.value;
  }
  EXPECT_FALSE(TarvoControls::sliderValueAfterKey(5, 1, 30, 1, Qt::Key_Space).isValid());
}

TEST(ControlLogic, SegmentKeysSkipDisabledSegmentsAndStopAtTheEnds) {
  const QVariantList all{true, true, true, true};
  const QVariantList middleOff{true, false, true, true};
  EXPECT_EQ(TarvoControls::segmentAfterKey(all, 1, Qt::Key_Right), 2);
  EXPECT_EQ(TarvoControls::segmentAfterKey(all, 1, Qt::Key_Left), 0);
  EXPECT_EQ(TarvoControls::segmentAfterKey(all, 0, Qt::Key_Left), -1);
  EXPECT_EQ(TarvoControls::segmentAfterKey(all, 3, Qt::Key_Right), -1);
  EXPECT_EQ(TarvoControls::segmentAfterKey(middleOff, 0, Qt::Key_Right), 2);
  EXPECT_EQ(TarvoControls::segmentAfterKey(middleOff, 2, Qt::Key_Left), 0);
  EXPECT_EQ(TarvoControls::segmentAfterKey(middleOff, 2, Qt::Key_Home), 0);
  EXPECT_EQ(TarvoControls::segmentAfterKey(middleOff, 0, Qt::Key_End), 3);
  EXPECT_EQ(TarvoControls::segmentAfterKey(all, -1, Qt::Key_Right), 0);  // nothing chosen yet
  EXPECT_EQ(TarvoControls::segmentAfterKey(all, 1, Qt::Key_Space), -1);
  EXPECT_EQ(TarvoControls::segmentAfterKey({false, false}, 0, Qt::Key_Right), -1);
}

TEST(ControlLogic, SegmentIndexByValue) {
  const QVariantList segments{QVariantMap{{"value", 0}, {"label", "Quick"}},
                              QVariantMap{{"value", 1}, {"label", "Standard"}}};
  EXPECT_EQ(TarvoControls::segmentIndexOf(segments, 1), 1);
  EXPECT_EQ(TarvoControls::segmentIndexOf(segments, 7), -1);

  // Pages hand in typed records.
  const QVariantList records{QVariant::fromValue(cleaner::ScanPresetItem{0, "Quick", 0, false, {}}),
                             QVariant::fromValue(cleaner::ScanPresetItem{2, "Deep", 0, true, {}})};
  EXPECT_EQ(TarvoControls::segmentIndexOf(records, 2), 1);
  EXPECT_EQ(TarvoControls::segmentIndexOf(records, 1), -1);
}

TEST(ControlLogic, ScrollToShowMovesTheLeastThatShowsTheWholeItem) {
  struct Case {
    const char* what;
    double contentX, viewWidth, contentWidth, itemX, itemWidth, expected;
  };
  const Case cases[] = {
      {"already whole", 0, 300, 900, 100, 120, 0},
      {"cut at the right end", 0, 300, 900, 250, 120, 70},
      {"beyond the right end", 0, 300, 900, 780, 120, 600},
      {"cut at the left end", 400, 300, 900, 350, 120, 350},
      {"wider than the view: its start", 0, 300, 900, 200, 400, 200},
      {"never past the content's end", 0, 300, 900, 850, 120, 600},
      {"content narrower than the view", 40, 300, 200, 150, 50, 0},
      {"scrolled too far after a resize", 700, 300, 900, 0, 120, 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(
        TarvoControls::scrollToShow(c.contentX, c.viewWidth, c.contentWidth, c.itemX, c.itemWidth),
        c.expected)
        << c.what;
  }
}

TEST(ControlLogic, ATabBarShrinksItsTabsBeforeItScrolls) {
  struct Case {
    const char* what;
    QVariantList full, compact;
    double width;
    bool compactTabs, scrolls;
    QVariantList widths;
  };
  const Case cases[] = {
      {"every tab fits an equal share", {100, 120}, {80, 100}, 300, false, false, {150, 150}},
      {"one tab wider than a share: own widths, the rest shared",
       {100, 180},
       {80, 160},
       300,
       false,
       false,
       {110, 190}},
      {"labels only when icons do not fit", {150, 170}, {100, 120}, 300, true, false, {140, 160}},
      {"scrolling at the labels' own widths", {200, 220}, {160, 180}, 300, true, true, {160, 180}},
      {"no tabs", {}, {}, 300, false, false, {}},
  };
  for (const Case& c : cases) {
    const QVariantMap layout = TarvoControls::tabBarLayout(c.full, c.compact, c.width);
    EXPECT_EQ(layout.value(QStringLiteral("compact")).toBool(), c.compactTabs) << c.what;
    EXPECT_EQ(layout.value(QStringLiteral("scrolls")).toBool(), c.scrolls) << c.what;
    EXPECT_EQ(layout.value(QStringLiteral("widths")).toList(), c.widths) << c.what;
  }
}

}  // namespace
}  // namespace zt::app
