#include "core/theme/tarvo_theme.h"

#include <gtest/gtest.h>

#include <QWindow>
#include <map>

#include "core/theme/chart_style.h"
#include "core/theme/reduce_motion_notifier.h"
#include "core/theme/theme_mode_notifier.h"
#include "shared/widgets/ambient_motion.h"
#include "shared/widgets/painters.h"
#include "shared/widgets/skeleton_pulse.h"
#include "support/qt_app.h"
#include "theme/accent_palette.h"
#include "theme/colour_math.h"

namespace zt::app {
namespace {

class TarvoThemeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::ensureQtApp(); }
};

TEST_F(TarvoThemeTest, CachedByBrightnessAndTrimmedAccent) {
  EXPECT_EQ(tarvo_theme::of(true, QStringLiteral("  ff739762 ")),
            tarvo_theme::of(true, QStringLiteral("ff739762")));
  EXPECT_NE(tarvo_theme::of(true, QStringLiteral("ff739762")),
            tarvo_theme::of(false, QStringLiteral("ff739762")));
}

TEST_F(TarvoThemeTest, MonochromeAccentsAndOnAccent) {
  EXPECT_EQ(tarvo_theme::of(false, QString())->primaryColor().rgba(), 0xFF1E1F22u);
  EXPECT_EQ(tarvo_theme::of(true, QString())->primaryColor(), QColor(Qt::white));
  EXPECT_GE(kit::contrast(Qt::white, TarvoSurfaces::dark().surface), 4.5);
}

TEST_F(TarvoThemeTest, SectionAccentIsFittedToTheCardColour) {
  // The good-status green is too light for the light card colour but fine on the dark one.
  const QColor marker = kit::argb(0xFF9CC98A);
  TarvoThemeObject* light = tarvo_theme::of(false, tarvo_theme::accentTextFor(marker));
  TarvoThemeObject* dark = tarvo_theme::of(true, tarvo_theme::accentTextFor(marker));
  EXPECT_GE(kit::contrast(light->primaryColor(), kit::argb(0xFFF9FCFF)), 4.5);
  EXPECT_NE(light->primaryColor(), marker);
  EXPECT_EQ(dark->primaryColor(), marker);
  EXPECT_EQ(tarvo_theme::accentTextFor(marker), QStringLiteral("ff9cc98a"));
}

TEST_F(TarvoThemeTest, TokensComeFromTheSurfaceSet) {
  const kit::ThemeData& themeData = *tarvo_theme::themeDataOf(true, QString());
  ASSERT_TRUE(themeData.tokens.has_value());
  const TarvoSurfaces s = TarvoSurfaces::dark();
  EXPECT_EQ(themeData.tokens->base, s.canvas);
  EXPECT_EQ(themeData.tokens->nestedSurface, s.well);
  EXPECT_EQ(themeData.tokens->error.dark.rgba(), 0xFFC28673u);
  EXPECT_EQ(themeData.tokens->error.light.rgba(), 0xFF7F4938u);
  EXPECT_EQ(themeData.tabSelectedLabel, s.ink);
  EXPECT_EQ(themeData.text(kit::TextRole::DisplayLarge).size, 56);
  EXPECT_EQ(themeData.text(kit::TextRole::LabelSmall).letterSpacing, 0.88);
  EXPECT_TRUE(themeData.text(kit::TextRole::LabelMedium).tabular);
}

TEST_F(TarvoThemeTest, StateWashesDependOnInkLuminance) {
  EXPECT_NEAR(TarvoSurfaces::dark().statePressed().alphaF(), 0.14, 0.005);
  EXPECT_NEAR(TarvoSurfaces::light().statePressed().alphaF(), 0.12, 0.005);
  EXPECT_NEAR(TarvoSurfaces::dark().stateHover().alphaF(), 0.08, 0.005);
  EXPECT_NEAR(TarvoSurfaces::light().stateHover().alphaF(), 0.07, 0.005);
  EXPECT_EQ(TarvoSurfaces::dark().lerp(std::nullopt, 0.3), TarvoSurfaces::dark());
  EXPECT_EQ(TarvoSurfaces::dark().lerp(TarvoSurfaces::light(), 1.0), TarvoSurfaces::light());
}

TEST(ChartStyle, GridLeavesOutBaseAndTop) {
  EXPECT_EQ(chart_style::gridLines(100), (QList<double>{25, 50, 75}));
  EXPECT_TRUE(chart_style::gridLines(0).isEmpty());
  EXPECT_DOUBLE_EQ(chart_style::gridInterval(0), 0.000001);
  EXPECT_EQ(chart_style::gridLines(1).size(), 3);
}

TEST(ChartStyle, LabelOnPrefersDarkOnTie) {
  EXPECT_EQ(chart_style::labelOn(Qt::white).rgba(), 0xFF0B0F13u);
  EXPECT_EQ(chart_style::labelOn(Qt::black).rgba(), 0xFFF9FCFFu);
  // Scan the grey ramp for the crossover: at equal contrast the dark label wins.
  for (int v = 0; v < 256; ++v) {
    const QColor grey(v, v, v);
    const double dark = kit::contrast(grey, kit::argb(0xFF0B0F13));
    const double light = kit::contrast(grey, kit::argb(0xFFF9FCFF));
    EXPECT_EQ(chart_style::labelOn(grey).rgba(), dark >= light ? 0xFF0B0F13u : 0xFFF9FCFFu);
  }
}

class MemoryStore : public KeyValueStore {
 public:
  std::map<QString, QString> values;
  std::optional<QString> string(const QString& key) const override {
    auto it = values.find(key);
    return it == values.end() ? std::nullopt : std::optional<QString>(it->second);
  }
  void setString(const QString& key, const QString& value) override { values[key] = value; }
  void remove(const QString& key) override { values.erase(key); }
};

TEST(ThemeMode, ParsesStrictlyAndStores) {
  EXPECT_EQ(ThemeModeNotifier::parse(std::nullopt), QStringLiteral("dark"));
  EXPECT_EQ(ThemeModeNotifier::parse(QStringLiteral("Light")), QStringLiteral("dark"));
  EXPECT_EQ(ThemeModeNotifier::parse(QStringLiteral("SYSTEM")), QStringLiteral("dark"));
  MemoryStore store;
  FakeAppearance appearance;
  appearance.dark = false;
  store.values[ThemeModeNotifier::kKey] = QStringLiteral("system");
  ThemeModeNotifier notifier(store, appearance);
  EXPECT_FALSE(notifier.effectiveDark());
  notifier.setThemeMode(QStringLiteral("light"));
  EXPECT_EQ(store.values[ThemeModeNotifier::kKey], QStringLiteral("light"));
}

TEST(ReduceMotion, StoresOnOffAndRemovesForSystem) {
  MemoryStore store;
  FakeAppearance appearance;
  appearance.noAnimations = true;
  store.values[ReduceMotionNotifier::kKey] = QStringLiteral("off");
  ReduceMotionNotifier notifier(store, appearance);
  EXPECT_FALSE(notifier.reducedNow());
  EXPECT_EQ(notifier.tabSwitch(), 180);
  notifier.set(QStringLiteral("on"));
  EXPECT_TRUE(notifier.reducedNow());
  EXPECT_EQ(notifier.tabSwitch(), 0);
  EXPECT_EQ(ReduceMotionNotifier::currentValue(), QStringLiteral("on"));
  notifier.set(QStringLiteral("system"));
  EXPECT_EQ(store.values.count(ReduceMotionNotifier::kKey), 0u);
  EXPECT_TRUE(notifier.reducedNow());  // follows the desktop
  EXPECT_EQ(ReduceMotionNotifier::parse(QStringLiteral("garbage")), QStringLiteral("system"));
}

TEST(PainterGeometry, TapeTicksStayInside) {
  EXPECT_DOUBLE_EQ(painter_geometry::tapeTick(0, 200), 0.5);
  EXPECT_DOUBLE_EQ(painter_geometry::tapeTick(20, 200), 199.5);
  EXPECT_DOUBLE_EQ(painter_geometry::tapeTick(10, 200), 100);
}

TEST(PainterGeometry, TimelinePositions) {
  const QDateTime start(QDate(2024, 3, 1), QTime(0, 0));
  const QDateTime end = start.addDays(21);
  EXPECT_DOUBLE_EQ(painter_geometry::timelineX(start.addDays(7), start, end, 210), 70);
  EXPECT_DOUBLE_EQ(painter_geometry::timelineX(end.addDays(3), start, end, 210), 210);
  EXPECT_DOUBLE_EQ(painter_geometry::timelineX(end, start, start, 210), 0);
}

// Events whose focus targets would overlap share one; the grouping starts again past a
// target's width from the group's first event, whatever order the events came in.
TEST(PainterGeometry, TimelineMarksGroupEventsTooCloseToTellApart) {
  struct Case {
    QList<double> xs;
    QList<QList<int>> groups;
  };
  const QList<Case> cases = {
      {{}, {}},
      {{100}, {{0}}},
      {{10, 40, 80}, {{0}, {1}, {2}}},
      {{100, 104, 110, 115.9, 116}, {{0, 1, 2, 3}, {4}}},
      {{300, 20, 305, 22}, {{1, 3}, {0, 2}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(painter_geometry::timelineMarks(c.xs, 16), c.groups) << c.xs.size();
  }
}

TEST(PainterGeometry, OrbitsPerSection) {
  const auto unknown = painter_geometry::orbitsFor(QStringLiteral("nowhere"));
  EXPECT_EQ(unknown.firstTilt, -18);
  EXPECT_EQ(unknown.secondTilt, 12);
  EXPECT_FALSE(unknown.dot);
  EXPECT_EQ(painter_geometry::orbitsFor(QStringLiteral("settings")).firstTilt, 0);
  EXPECT_TRUE(painter_geometry::orbitsFor(QStringLiteral("settings")).dot);
}

TEST(AmbientMotion, MovesWhileTheWindowIsOnScreenFocusedOrNot) {
  struct Case {
    bool enabled;
    Qt::ApplicationState application;
    QWindow::Visibility visibility;
    bool animationsDisabled;
    bool runs;
  };
  const Case cases[] = {
      {true, Qt::ApplicationActive, QWindow::Windowed, false, true},
      {true, Qt::ApplicationInactive, QWindow::Windowed, false, true},
      {true, Qt::ApplicationInactive, QWindow::Maximized, false, true},
      {true, Qt::ApplicationActive, QWindow::Minimized, false, false},
      {true, Qt::ApplicationInactive, QWindow::Minimized, false, false},
      {true, Qt::ApplicationActive, QWindow::Hidden, false, false},
      {true, Qt::ApplicationHidden, QWindow::Windowed, false, false},
      {true, Qt::ApplicationSuspended, QWindow::Windowed, false, false},
      {true, Qt::ApplicationActive, QWindow::Windowed, true, false},
      {false, Qt::ApplicationActive, QWindow::Windowed, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AmbientMotion::runs(c.enabled, c.application, c.visibility, c.animationsDisabled),
              c.runs)
        << c.application << " " << c.visibility << " " << c.animationsDisabled;
  }
}

TEST(AmbientMotion, StepsOnTheGridOfStepsAndWrapsAtAFullTurn) {
  const double step = 1.0 / AmbientMotion::kStepsPerTurn;
  const int last = AmbientMotion::kStepsPerTurn - 1;
  const struct {
    double turn;
    double next;
  } cases[] = {
      {0, step},
      {step, 2 * step},
      {0.5 * step, step},      // left between two steps: snaps to the next
      {17 * step, 18 * step},  // a multiple that is not exact in binary
      {last * step, 0},        // the last step closes the turn
      {last * step + 0.5 * step, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(AmbientMotion::nextTurn(c.turn), c.next, 1e-12) << c.turn;
  EXPECT_EQ(AmbientMotion::stepInterval() * AmbientMotion::kStepsPerTurn,
            AmbientMotion::kTurnMilliseconds);
}

TEST(SkeletonPulse, FullAtEndsAndDimmestInTheMiddle) {
  EXPECT_NEAR(SkeletonPulse::opacityAt(0), 1.0, 1e-6);
  EXPECT_NEAR(SkeletonPulse::opacityAt(1), 1.0, 1e-6);
  EXPECT_NEAR(SkeletonPulse::opacityAt(0.5), 0.55, 1e-6);
}

}  // namespace
}  // namespace zt::app
