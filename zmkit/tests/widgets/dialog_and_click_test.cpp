#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "widgets/click_detector.h"
#include "widgets/dialog_sizing.h"

namespace zt::kit {
namespace {

DialogSizing* dialog(QObject* parent, double w, double h, double minW, double minH, double winW,
                     double winH) {
  auto* d = new DialogSizing(parent);
  d->setInitialWidth(w);
  d->setInitialHeight(h);
  d->setMinWidth(minW);
  d->setMinHeight(minH);
  d->setWindowWidth(winW);
  d->setWindowHeight(winH);
  return d;
}

TEST(DialogSizing, ShrinksWithTheWindowAndGrowsBack) {
  QObject owner;
  DialogSizing* d = dialog(&owner, 640, 600, 420, 320, 700, 500);
  EXPECT_EQ(d->shownWidth(), 620);
  EXPECT_EQ(d->shownHeight(), 420);
  d->setWindowWidth(900);
  d->setWindowHeight(800);
  EXPECT_EQ(d->shownWidth(), 640);
  EXPECT_EQ(d->shownHeight(), 600);
}

TEST(DialogSizing, HandlesChangeTheSizeWithinLimits) {
  QObject owner;
  DialogSizing* d = dialog(&owner, 580, 460, 420, 320, 1400, 1000);
  d->dragHandle(QStringLiteral("left"), -30, 0);
  EXPECT_EQ(d->shownWidth(), 610);
  d->dragHandle(QStringLiteral("topLeft"), 10, 10);
  EXPECT_EQ(d->shownWidth(), 600);
  EXPECT_EQ(d->shownHeight(), 450);
  d->dragHandle(QStringLiteral("bottomRight"), -1000, -1000);
  EXPECT_EQ(d->shownWidth(), 420);
  EXPECT_EQ(d->shownHeight(), 320);
  d->dragHandle(QStringLiteral("right"), 5000, 0);
  EXPECT_EQ(d->shownWidth(), 1320);
  // New initial values do not reset a resized dialog.
  d->setInitialWidth(500);
  EXPECT_EQ(d->shownWidth(), 1320);
}

TEST(DialogSizing, WindowSmallerThanMinimumNeverOverflows) {
  QObject owner;
  DialogSizing* d = dialog(&owner, 580, 460, 420, 320, 400, 300);
  EXPECT_EQ(d->shownWidth(), 320);
  EXPECT_EQ(d->shownHeight(), 220);
}

TEST(ClickDetector, DoubleClickWithinWindowReportsBoth) {
  ClickDetector detector;
  detector.setDetectDouble(true);
  QSignalSpy taps(&detector, &ClickDetector::tapped);
  QSignalSpy doubles(&detector, &ClickDetector::doubleTapped);
  detector.click();
  detector.click();
  EXPECT_EQ(taps.count(), 2);
  EXPECT_EQ(doubles.count(), 1);
}

TEST(ClickDetector, ClicksFurtherApartAreSingles) {
  ClickDetector detector;
  detector.setDetectDouble(true);
  detector.setInterval(20);
  QSignalSpy taps(&detector, &ClickDetector::tapped);
  QSignalSpy doubles(&detector, &ClickDetector::doubleTapped);
  detector.click();
  QTest::qWait(60);
  detector.click();
  EXPECT_EQ(taps.count(), 2);
  EXPECT_EQ(doubles.count(), 0);
}

TEST(ClickDetector, WithoutDoubleListenerNoTimerRuns) {
  ClickDetector detector;
  QSignalSpy doubles(&detector, &ClickDetector::doubleTapped);
  detector.click();
  detector.click();
  EXPECT_EQ(doubles.count(), 0);
}

}  // namespace
}  // namespace zt::kit
