#include "core/theme/app_typography.h"

#include "core/theme/tarvo_surfaces.h"
#include "theme/zm_fonts.h"

namespace zt::app::app_typography {

namespace {

kit::TextStyle style(const QString& family, double size, int weight, double height, double spacing,
                     bool tabular, const QColor& colour) {
  kit::TextStyle s;
  s.family = family;
  s.size = size;
  s.weight = weight;
  s.lineHeight = height;
  s.letterSpacing = spacing;
  s.tabular = tabular;
  s.color = colour;
  return s;
}

}  // namespace

std::array<kit::TextStyle, kit::kTextRoleCount> textTheme(bool isDark) {
  const kit::ZmFonts* fonts = kit::ZmFonts::instance();
  const QString display = fonts->display();
  const QString body = fonts->body();
  const QString monoFace = fonts->mono();
  const QColor ink = TarvoSurfaces::of(isDark).ink;
  return {
      style(display, 56, 500, 1.0, 0, true, ink),
      style(display, 44, 500, 48.0 / 44, 0, false, ink),
      style(display, 34, 400, 1.0, 0, true, ink),
      style(display, 28, 500, 34.0 / 28, 0, false, ink),
      style(display, 24, 400, 28.0 / 24, 0, true, ink),
      style(display, 20, 400, 1.2, 0, true, ink),
      style(display, 22, 500, 26.0 / 22, 0, false, ink),
      style(display, 16, 500, 21.0 / 16, 0, false, ink),
      style(body, 14, 700, 20.0 / 14, 0, false, ink),
      style(body, 15, 400, 22.0 / 15, 0, false, ink),
      style(body, 14, 400, 20.0 / 14, 0, false, ink),
      style(body, 13, 400, 18.0 / 13, 0, false, ink),
      style(body, 13, 700, 18.0 / 13, 0, false, ink),
      style(monoFace, 12, 400, 16.0 / 12, 0, true, ink),
      style(monoFace, 11, 500, 14.0 / 11, 0.88, false, ink),
  };
}

kit::TextStyle mono(double size, const QColor& colour, double height) {
  return style(kit::ZmFonts::instance()->mono(), size, 400, height, 0, false, colour);
}

}  // namespace zt::app::app_typography
