#include <cmath>

#include "theme/colour_math.h"
#include "theme/theme_data.h"

namespace zt::kit::kit_theme {

namespace {

using SchemeColour = QColor ColourScheme::*;
constexpr SchemeColour kSchemeColours[] = {
    &ColourScheme::primary,
    &ColourScheme::onPrimary,
    &ColourScheme::secondary,
    &ColourScheme::onSecondary,
    &ColourScheme::primaryContainer,
    &ColourScheme::onPrimaryContainer,
    &ColourScheme::secondaryContainer,
    &ColourScheme::onSecondaryContainer,
    &ColourScheme::error,
    &ColourScheme::onError,
    &ColourScheme::surface,
    &ColourScheme::onSurface,
    &ColourScheme::background,
    &ColourScheme::onBackground,
    &ColourScheme::outline,
    &ColourScheme::outlineVariant,
    &ColourScheme::surfaceContainerLowest,
    &ColourScheme::surfaceContainerLow,
    &ColourScheme::surfaceContainer,
    &ColourScheme::surfaceContainerHigh,
    &ColourScheme::surfaceContainerHighest,
};

using ThemeColour = QColor ThemeData::*;
constexpr ThemeColour kThemeColours[] = {
    &ThemeData::pageBackground,
    &ThemeData::cardColor,
    &ThemeData::dividerColor,
    &ThemeData::dialogBackground,
    &ThemeData::popupColor,
    &ThemeData::tabSelectedLabel,
    &ThemeData::tabUnselectedLabel,
    &ThemeData::tabIndicator,
    &ThemeData::chipSelected,
    &ThemeData::chipCheckmark,
    &ThemeData::inputFocusedBorder,
    &ThemeData::scrollbarThumb,
    &ThemeData::scrollbarThumbHovered,
    &ThemeData::scrollbarThumbDragged,
};

std::optional<QColor> lerpOptional(const std::optional<QColor>& a, const std::optional<QColor>& b,
                                   double t, bool takeB) {
  if (a && b) return lerpColour(*a, *b, t);
  return takeB ? b : a;
}

}  // namespace

ThemeData lerp(const ThemeData& a, const ThemeData& b, double t) {
  // The ends are the two themes exactly (an alpha set as a fraction survives untouched).
  if (t <= 0) return a;
  if (t >= 1) return b;
  const bool takeB = std::isnan(t) || t >= 0.5;
  const double colourT = std::isnan(t) ? 1.0 : t;
  ThemeData r = takeB ? b : a;
  for (SchemeColour m : kSchemeColours) r.scheme.*m = lerpColour(a.scheme.*m, b.scheme.*m, colourT);
  r.scheme.onSurfaceVariant =
      lerpOptional(a.scheme.onSurfaceVariant, b.scheme.onSurfaceVariant, colourT, takeB);
  for (ThemeColour m : kThemeColours) r.*m = lerpColour(a.*m, b.*m, colourT);
  r.iconColor = lerpOptional(a.iconColor, b.iconColor, colourT, takeB);
  for (int i = 0; i < kTextRoleCount; ++i) {
    r.textTheme[i].color = lerpColour(a.textTheme[i].color, b.textTheme[i].color, colourT);
  }
  if (a.tokens) r.tokens = a.tokens->lerp(b.tokens, t);
  r.components = a.components.lerp(b.components, t);
  return r;
}

}  // namespace zt::kit::kit_theme
