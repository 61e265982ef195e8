#pragma once

#include <QColor>
#include <QVariantMap>
#include <array>
#include <memory>
#include <optional>

#include "theme/app_tokens.h"
#include "theme/component_styles.h"
#include "theme/text_style.h"

namespace zt::kit {

struct ColourScheme {
  bool dark = true;
  QColor primary, onPrimary, secondary, onSecondary;
  QColor primaryContainer, onPrimaryContainer, secondaryContainer, onSecondaryContainer;
  QColor error, onError;
  QColor surface, onSurface;
  std::optional<QColor> onSurfaceVariant;
  QColor background, onBackground;
  QColor outline, outlineVariant;
  QColor surfaceContainerLowest, surfaceContainerLow, surfaceContainer, surfaceContainerHigh,
      surfaceContainerHighest;
};

// A complete theme: colour scheme, component colours, text theme, kit tokens and the
// extensions other layers carry (looked up by name). Immutable once built; shared.
struct ThemeData {
  ColourScheme scheme;
  QColor pageBackground;
  QColor cardColor;
  QColor dividerColor;
  QColor dialogBackground;
  QColor popupColor;
  std::optional<QColor> iconColor;
  double iconSize = 24;
  QColor tabSelectedLabel, tabUnselectedLabel, tabIndicator;
  QColor chipSelected, chipCheckmark;
  QColor inputFocusedBorder;
  QColor scrollbarThumb, scrollbarThumbHovered, scrollbarThumbDragged;
  std::array<TextStyle, kTextRoleCount> textTheme;
  std::optional<AppTokens> tokens;
  // How the interactive controls look under this theme.
  ComponentStyles components;
  QVariantMap extensions;

  const TextStyle& text(TextRole role) const { return textTheme[static_cast<int>(role)]; }
};

using ThemeRef = std::shared_ptr<const ThemeData>;

namespace kit_theme {

// The kit's two base themes, built on first use and kept for the process.
ThemeRef light();
ThemeRef dark();
inline ThemeRef of(bool isDark) { return isDark ? dark() : light(); }

// The kit's own fifteen text styles (platform face) in `text` / `muted` colours.
std::array<TextStyle, kTextRoleCount> textTheme(bool isDark);

// The theme with an accent applied; cached per (theme object, accent text) while the theme
// lives.
ThemeRef applyAccent(const ThemeRef& theme, const QString& accentText);

// The theme a fraction t of the way from `a` to `b`: colours interpolate, the brightness,
// text metrics, shapes and extensions switch whole at t = 0.5; t at or beyond an end gives
// that end's theme.
ThemeData lerp(const ThemeData& a, const ThemeData& b, double t);

}  // namespace kit_theme

// Values the kit's components read, with built-in fallbacks when a theme has no tokens.
namespace theme_colours {
QColor textPrimary(const ThemeData& t);
QColor textSecondary(const ThemeData& t);
QColor textHint(const ThemeData& t);
QColor borderColor(const ThemeData& t);
QColor borderColorStrong(const ThemeData& t);
QColor hoverOverlay(const ThemeData& t);
QColor statusError(const ThemeData& t);
QColor statusWarning(const ThemeData& t);
QColor statusSuccess(const ThemeData& t);
QColor statusInfo(const ThemeData& t);
QColor baseOf(const ThemeData& t);
QColor surfaceOf(const ThemeData& t);
QColor chromeOf(const ThemeData& t);
QColor nestedSurfaceOf(const ThemeData& t);
}  // namespace theme_colours

// Fixed kit overlays.
namespace app_colours {
QColor hoverOverlay(bool dark);
QColor pressOverlay(bool dark);
QColor selectedOverlay(bool dark);
}  // namespace app_colours

namespace desktop_tokens {
inline constexpr double kBorderRadiusXs = 2;
inline constexpr double kBorderRadiusSm = 4;
inline constexpr double kBorderRadiusMd = 6;
}  // namespace desktop_tokens

}  // namespace zt::kit
