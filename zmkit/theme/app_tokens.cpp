#include "theme/app_tokens.h"

#include <cmath>

#include "theme/colour_math.h"

namespace zt::kit {

namespace {

ColourPair lerpPair(const ColourPair& a, const ColourPair& b, double t) {
  return {lerpColour(a.dark, b.dark, t), lerpColour(a.light, b.light, t)};
}

}  // namespace

AppTokens AppTokens::lerp(const std::optional<AppTokens>& other, double t) const {
  if (!other) return *this;
  const AppTokens& o = *other;
  const double colourT = std::isnan(t) ? 1.0 : t;
  const bool takeOther = std::isnan(t) || t >= 0.5;
  AppTokens r;
  r.base = lerpColour(base, o.base, colourT);
  r.surface = lerpColour(surface, o.surface, colourT);
  r.chrome = lerpColour(chrome, o.chrome, colourT);
  r.textSecondary = lerpColour(textSecondary, o.textSecondary, colourT);
  r.border = lerpColour(border, o.border, colourT);
  r.borderStrong = lerpColour(borderStrong, o.borderStrong, colourT);
  r.hoverOverlay = lerpColour(hoverOverlay, o.hoverOverlay, colourT);
  r.success = lerpPair(success, o.success, colourT);
  r.warning = lerpPair(warning, o.warning, colourT);
  r.error = lerpPair(error, o.error, colourT);
  r.info = lerpPair(info, o.info, colourT);
  r.nestedSurface = lerpColour(nestedSurface, o.nestedSurface, colourT);
  r.alertStyle = takeOther ? o.alertStyle : alertStyle;
  r.badgeStyle = takeOther ? o.badgeStyle : badgeStyle;
  return r;
}

}  // namespace zt::kit
