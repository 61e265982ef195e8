#include "core/theme/tarvo_theme_registry.h"

#include "core/theme/chart_style.h"

namespace zt::app {

QVariantList TarvoThemeRegistry::gridLines(double maximum) {
  QVariantList list;
  for (double v : chart_style::gridLines(maximum)) list << v;
  return list;
}

QColor TarvoThemeRegistry::chartLabelOn(const QColor& fill) { return chart_style::labelOn(fill); }

int TarvoThemeRegistry::glyphForStatusColour(TarvoThemeObject* theme, const QColor& colour) {
  if (!theme || !colour.isValid()) return 0;
  if (colour == theme->statusCritical()) return 57639;
  if (colour == theme->statusWarningColor()) return 57747;
  if (colour == theme->statusGood()) return 57894;
  if (colour == theme->statusInfoColor()) return 57593;
  return 0;
}

}  // namespace zt::app
