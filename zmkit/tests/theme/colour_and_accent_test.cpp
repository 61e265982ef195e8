#include <gtest/gtest.h>

#include <ios>

#include "theme/accent_palette.h"
#include "theme/app_tokens.h"
#include "theme/colour_math.h"
#include "theme/theme_data.h"

namespace zt::kit {
namespace {

namespace ap = accent_palette;

TEST(Contrast, FollowsWcagDefinition) {
  EXPECT_NEAR(contrast(Qt::white, Qt::black), 21.0, 1e-9);
  EXPECT_NEAR(contrast(Qt::white, Qt::white), 1.0, 1e-9);
  // Order does not matter and alpha is ignored.
  EXPECT_DOUBLE_EQ(contrast(argb(0xFFF4A62A), Qt::white), contrast(Qt::white, argb(0x10F4A62A)));
  EXPECT_LT(contrast(argb(0xFFF4A62A), Qt::white), 4.5);
}

struct ForegroundCase {
  quint32 colour;
  quint32 expected;
};

class ForegroundOn : public ::testing::TestWithParam<ForegroundCase> {};

TEST_P(ForegroundOn, PicksTheStrongerOfWhiteAndBlack) {
  EXPECT_EQ(ap::foregroundOn(argb(GetParam().colour)).rgba(), GetParam().expected)
      << std::hex << GetParam().colour;
}

// The tie lies at a luminance of sqrt(1.05 * 0.05) - 0.05 (about 0.17913), between the greys
// 0x75 (0.17789: 4.61 against white, 4.56 against black) and 0x76 (0.18116: 4.54 against
// 4.62). No colour of eight or sixteen bits per channel lands on it exactly, so the two greys
// around it pin the side on which white wins.
INSTANTIATE_TEST_SUITE_P(Cases, ForegroundOn,
                         ::testing::Values(ForegroundCase{0xFF000000, 0xFFFFFFFF},
                                           ForegroundCase{0xFFFFFFFF, 0xFF000000},
                                           ForegroundCase{0xFF757575, 0xFFFFFFFF},
                                           ForegroundCase{0xFF767676, 0xFF000000},
                                           ForegroundCase{0xFFF4A62A, 0xFF000000},
                                           ForegroundCase{0xFF2C6D86, 0xFFFFFFFF},
                                           ForegroundCase{0x00757575, 0xFFFFFFFF}));

struct HexCase {
  const char* text;
  std::optional<quint32> expected;
};

class ParseHex : public ::testing::TestWithParam<HexCase> {};

TEST_P(ParseHex, ReadsSixAndEightDigits) {
  const auto result = ap::parseHex(QString::fromLatin1(GetParam().text));
  ASSERT_EQ(result.has_value(), GetParam().expected.has_value()) << GetParam().text;
  if (result) {
    EXPECT_EQ(result->rgba(), *GetParam().expected) << GetParam().text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseHex,
    ::testing::Values(HexCase{"F4A62A", 0xFFF4A62A}, HexCase{"#F4A62A", 0xFFF4A62A},
                      HexCase{"##F4A62A", 0xFFF4A62A}, HexCase{"  #f4a62a ", 0xFFF4A62A},
                      HexCase{"80F4A62A", 0x80F4A62A}, HexCase{"F4A62", std::nullopt},
                      HexCase{"GGGGGG", std::nullopt}, HexCase{"", std::nullopt},
                      HexCase{"0xF4A62A", std::nullopt}, HexCase{"0XF4A62A", std::nullopt},
                      HexCase{"+F4A62A", std::nullopt}, HexCase{"+0F4A62A", std::nullopt},
                      HexCase{"-0F4A62A", std::nullopt}, HexCase{"F4A 62A", std::nullopt},
                      HexCase{"F4A62A0", std::nullopt}, HexCase{"F4A62A00F", std::nullopt}));

TEST(Resolve, EmptyBlankAndMonoGiveMonochrome) {
  for (const char* text : {"", "   ", "mono"}) {
    const auto dark = ap::resolve(QString::fromLatin1(text), true, std::nullopt);
    EXPECT_EQ(dark.accent, QColor(Qt::white)) << text;
    EXPECT_EQ(dark.foreground, QColor(Qt::black)) << text;
    const auto light = ap::resolve(QString::fromLatin1(text), false, std::nullopt);
    EXPECT_EQ(light.accent.rgba(), 0xFF1E1F22u) << text;
    EXPECT_EQ(light.foreground, QColor(Qt::white)) << text;
  }
}

TEST(Resolve, InvalidHexFallsBackToMonochrome) {
  EXPECT_EQ(ap::resolve(QStringLiteral("F4A62"), true, std::nullopt).accent, QColor(Qt::white));
  EXPECT_EQ(ap::resolve(QStringLiteral("zzzzzz"), false, std::nullopt).accent.rgba(), 0xFF1E1F22u);
}

TEST(Fit, AmberIsDarkenedOnWhiteAndKeptOnDarkSurface) {
  const QColor amber = argb(0xFFF4A62A);
  const QColor onWhite = ap::fitToBackground(amber, Qt::white);
  EXPECT_GE(contrast(onWhite, Qt::white), 4.5);
  EXPECT_LT(onWhite.lightnessF(), amber.lightnessF());
  // The first passing step: one step less would still fail.
  float h, s, l, a;
  amber.getHslF(&h, &s, &l, &a);
  const double passingFactor = onWhite.lightnessF() / l;
  const QColor previous = QColor::fromHslF(h, s, static_cast<float>(l * (passingFactor + 0.02)), a);
  EXPECT_LT(contrast(previous, Qt::white), 4.5);

  EXPECT_EQ(ap::fitToBackground(amber, argb(0xFF2B2F36)), amber);
}

TEST(Fit, BlackCannotBeLightenedSoItBecomesWhite) {
  EXPECT_EQ(ap::fitToBackground(Qt::black, argb(0xFF1C2024)), QColor(Qt::white));
}

TEST(ResolvedAccent, EqualityAndText) {
  const ResolvedAccent a{Qt::white, Qt::black};
  EXPECT_EQ(a, (ResolvedAccent{Qt::white, Qt::black}));
  EXPECT_EQ(a.toString(), QStringLiteral("ResolvedAccent(#ffffffff on #ff000000)"));
}

AppTokens tokens(quint32 base, double iconGap) {
  AppTokens t;
  t.base = argb(base);
  t.surface = t.chrome = t.textSecondary = t.border = t.borderStrong = t.hoverOverlay = argb(base);
  t.nestedSurface = argb(base);
  t.success = t.warning = t.error = t.info = {argb(base), argb(base)};
  AlertStyle alert;
  alert.iconGap = iconGap;
  t.alertStyle = alert;
  t.badgeStyle = BadgeStyle{};
  return t;
}

TEST(AppTokensLerp, InterpolatesColoursAndSwitchesStylesAtHalf) {
  const AppTokens a = tokens(0xFF000000, 1);
  const AppTokens b = tokens(0xFFFFFFFF, 2);
  EXPECT_EQ(a.lerp(std::nullopt, 0.7), a);
  const AppTokens early = a.lerp(b, 0.49);
  EXPECT_EQ(early.alertStyle->iconGap, 1);
  EXPECT_EQ(early.base, QColor(125, 125, 125));
  EXPECT_EQ(early.success.light, QColor(125, 125, 125));
  EXPECT_EQ(a.lerp(b, 0.5).alertStyle->iconGap, 2);
  EXPECT_EQ(a.lerp(b, std::nan("")).alertStyle->iconGap, 2);
}

TEST(KitTheme, FallbacksWithoutTokens) {
  const ThemeData& dark = *kit_theme::dark();
  const ThemeData& light = *kit_theme::light();
  ASSERT_FALSE(dark.tokens.has_value());
  EXPECT_EQ(theme_colours::statusError(dark).rgba(), 0xFFCF9683u);
  EXPECT_EQ(theme_colours::statusInfo(light).rgba(), 0xFF2C6D86u);
  EXPECT_EQ(theme_colours::surfaceOf(dark).rgba(), 0xFF2B2F36u);
  EXPECT_EQ(theme_colours::chromeOf(light).rgba(), 0xFFF0F1F3u);
  EXPECT_EQ(theme_colours::textSecondary(light).rgba(), 0xFF5C6370u);
  EXPECT_EQ(theme_colours::hoverOverlay(dark), app_colours::hoverOverlay(true));
  EXPECT_EQ(theme_colours::nestedSurfaceOf(dark), theme_colours::baseOf(dark));
}

TEST(KitTheme, AccentIsCachedPerThemeAndText) {
  const ThemeRef a = kit_theme::applyAccent(kit_theme::dark(), QStringLiteral("#5F9EBD"));
  const ThemeRef b = kit_theme::applyAccent(kit_theme::dark(), QStringLiteral("#5F9EBD"));
  EXPECT_EQ(a.get(), b.get());
  EXPECT_NE(a.get(), kit_theme::applyAccent(kit_theme::light(), QStringLiteral("#5F9EBD")).get());
  EXPECT_EQ(a->scheme.primary.rgba(), 0xFF5F9EBDu);
  EXPECT_EQ(a->chipSelected, withAlpha(a->scheme.primary, 0.22));
}

TEST(KitTheme, AccentCacheEntryDiesWithItsTheme) {
  auto temporary = std::make_shared<ThemeData>(*kit_theme::dark());
  std::weak_ptr<const ThemeData> accented =
      kit_theme::applyAccent(temporary, QStringLiteral("#739762"));
  EXPECT_FALSE(accented.expired());
  temporary.reset();
  kit_theme::applyAccent(kit_theme::dark(), QStringLiteral("#101010"));  // purges expired entries
  EXPECT_TRUE(accented.expired());
}

}  // namespace
}  // namespace zt::kit
