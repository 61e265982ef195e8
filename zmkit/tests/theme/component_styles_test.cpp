#include "theme/component_styles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "theme/colour_math.h"
#include "theme/theme_data.h"

namespace zt::kit {
namespace {

const QColor kTransparent(Qt::transparent);

TEST(KitComponentStyles, StateWashesPreferPressedAndSkipDisabled) {
  const ComponentStyles s = kit_theme::dark()->components;
  EXPECT_EQ(s.overlay(false, false), kTransparent);
  EXPECT_EQ(s.overlay(true, false), withAlpha(Qt::white, 0.08));
  EXPECT_EQ(s.overlay(false, false, true), s.overlayHovered);
  EXPECT_EQ(s.overlay(true, true), withAlpha(Qt::white, 0.14));
  EXPECT_EQ(kit_theme::light()->components.overlay(true, false), withAlpha(Qt::black, 0.05));
  EXPECT_EQ(s.buttonOverlay(QStringLiteral("filled"), false, true, true, true), kTransparent);
  EXPECT_EQ(s.buttonOverlay(QStringLiteral("filled"), true, false, true, false),
            withAlpha(Qt::white, 0.18));
}

TEST(KitComponentStyles, InputOutlineFollowsFocusAndError) {
  const ComponentStyles s = kit_theme::light()->components;
  EXPECT_EQ(s.inputBorder(false, false), kTransparent);
  EXPECT_EQ(s.inputBorder(true, false), argb(0xFFF4A62A));
  EXPECT_EQ(s.inputBorder(true, true), argb(0xFF854633));
  EXPECT_EQ(s.inputBorder(false, true), argb(0xFF854633));
  EXPECT_DOUBLE_EQ(s.inputBorderWidth(true, false), 1.5);
  EXPECT_DOUBLE_EQ(s.inputBorderWidth(false, true), 1.0);
  EXPECT_DOUBLE_EQ(s.inputBorderWidth(true, true), 1.5);
  EXPECT_EQ(s.inputFill, argb(0xFFF7F8FA));
}

TEST(KitComponentStyles, AccentReachesChipsInputsAndScrollBars) {
  const ThemeRef green = kit_theme::applyAccent(kit_theme::dark(), QStringLiteral("ff4b6c3a"));
  const ComponentStyles& s = green->components;
  EXPECT_EQ(s.accent, green->scheme.primary);
  EXPECT_EQ(s.chipFillSelected, withAlpha(green->scheme.primary, 0.22));
  EXPECT_EQ(s.inputFocusedBorder, green->scheme.primary);
  EXPECT_EQ(s.scrollbarThumbColour(false, false), withAlpha(green->scheme.primary, 0.45));
  EXPECT_EQ(s.scrollbarThumbColour(true, false), withAlpha(green->scheme.primary, 0.80));
  EXPECT_EQ(s.scrollbarThumbColour(true, true), green->scheme.primary);
  EXPECT_DOUBLE_EQ(s.scrollbarThicknessFor(false, false), 3);
  EXPECT_DOUBLE_EQ(s.scrollbarThicknessFor(false, true), 6);
}

TEST(ThemeLerp, EndpointsAreTheTwoThemes) {
  const ThemeData& dark = *kit_theme::dark();
  const ThemeData& light = *kit_theme::light();
  const ThemeData start = kit_theme::lerp(dark, light, 0.0);
  const ThemeData end = kit_theme::lerp(dark, light, 1.0);
  EXPECT_EQ(start.scheme.surface, dark.scheme.surface);
  EXPECT_EQ(start.components, dark.components);
  EXPECT_EQ(start.textTheme, dark.textTheme);
  EXPECT_TRUE(start.scheme.dark);
  EXPECT_EQ(end.scheme.surface, light.scheme.surface);
  EXPECT_EQ(end.components, light.components);
  EXPECT_EQ(end.textTheme, light.textTheme);
  EXPECT_FALSE(end.scheme.dark);
}

TEST(ThemeLerp, ColoursMoveLinearlyAndBrightnessSwitchesHalfway) {
  const ThemeData& dark = *kit_theme::dark();
  const ThemeData& light = *kit_theme::light();
  const ThemeData quarter = kit_theme::lerp(dark, light, 0.25);
  EXPECT_EQ(quarter.scheme.surface, lerpColour(dark.scheme.surface, light.scheme.surface, 0.25));
  EXPECT_EQ(quarter.components.inputFill,
            lerpColour(dark.components.inputFill, light.components.inputFill, 0.25));
  EXPECT_EQ(quarter.text(TextRole::BodyMedium).color,
            lerpColour(dark.text(TextRole::BodyMedium).color,
                       light.text(TextRole::BodyMedium).color, 0.25));
  EXPECT_TRUE(kit_theme::lerp(dark, light, 0.49).scheme.dark);
  EXPECT_FALSE(kit_theme::lerp(dark, light, 0.5).scheme.dark);
  EXPECT_FALSE(kit_theme::lerp(dark, light, std::nan("")).scheme.dark);
}

}  // namespace
}  // namespace zt::kit
