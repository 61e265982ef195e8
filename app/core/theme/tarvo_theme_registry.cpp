#include "core/theme/tarvo_theme_registry.h"

#include "core/theme/chart_style.h"
#include "theme/zm_glyph.h"

namespace zt::app {

QVariantList TarvoThemeRegistry::gridLines(double maximum) {
  QVariantList list;
  for (double v : chart_style::gridLines(maximum)) list << v;
  return list;
}

QColor TarvoThemeRegistry::chartLabelOn(const QColor& fill) { return chart_style::labelOn(fill); }

int TarvoThemeRegistry::glyphForStatusColour(TarvoThemeObject* theme, const QColor& colour) {
  if (!theme || !colour.isValid()) return 0;
  if (colour == theme->statusCritical()) return kit::ZmGlyph::AlertOctagon;
  if (colour == theme->statusWarningColor()) return kit::ZmGlyph::AlertTriangle;
  if (colour == theme->statusGood()) return kit::ZmGlyph::CheckCircle2;
  if (colour == theme->statusInfoColor()) return kit::ZmGlyph::Info;
  return 0;
}

}  // namespace zt::app
