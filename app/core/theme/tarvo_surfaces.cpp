#include "core/theme/tarvo_surfaces.h"

#include "theme/colour_math.h"

namespace zt::app {

using kit::argb;

TarvoSurfaces TarvoSurfaces::dark() {
  return {argb(0xFF0B0F13), argb(0xFF101419), argb(0xFF15191D), argb(0xFF1C2024), argb(0xFF24282D),
          argb(0xFF2A2F35), argb(0xFF31363C), argb(0xFF383D44), argb(0xFF23272C), argb(0xFF383C42),
          argb(0xFFE5E8EC), argb(0xFFA9ADB0), argb(0xFF0B0F13)};
}

TarvoSurfaces TarvoSurfaces::light() {
  return {argb(0xFFE5E8EC), argb(0xFFEEF1F5), argb(0xFFE9ECF0), argb(0xFFF9FCFF), argb(0xFFEFF3F6),
          argb(0xFFDDE1E6), argb(0xFFD3D8DE), argb(0xFFCAD0D6), argb(0xFFFCFEFF), argb(0xFFD0D3D6),
          argb(0xFF191B1C), argb(0xFF606264), argb(0xFFF9FCFF)};
}

QColor TarvoSurfaces::statePressed() const {
  return kit::withAlpha(ink, kit::relativeLuminance(ink) > 0.5 ? 0.14 : 0.12);
}

QColor TarvoSurfaces::stateHover() const {
  return kit::withAlpha(ink, kit::relativeLuminance(ink) > 0.5 ? 0.08 : 0.07);
}

TarvoSurfaces TarvoSurfaces::lerp(const std::optional<TarvoSurfaces>& other, double t) const {
  if (!other) return *this;
  const TarvoSurfaces& o = *other;
  auto l = [t](const QColor& a, const QColor& b) { return kit::lerpColour(a, b, t); };
  return {l(chrome, o.chrome),
          l(canvas, o.canvas),
          l(panel, o.panel),
          l(surface, o.surface),
          l(well, o.well),
          l(control, o.control),
          l(controlHover, o.controlHover),
          l(controlPressed, o.controlPressed),
          l(raised, o.raised),
          l(line, o.line),
          l(ink, o.ink),
          l(inkMuted, o.inkMuted),
          l(onAccent, o.onAccent)};
}

StatusColours StatusColours::of(bool isDark) {
  if (isDark) return {argb(0xFF739762), argb(0xFFA4874D), argb(0xFFC28673), argb(0xFF5F9EBD)};
  return {argb(0xFF4B6C3A), argb(0xFF785D20), argb(0xFF7F4938), argb(0xFF2A6A88)};
}

StatusColours StatusColours::lerp(const StatusColours& other, double t) const {
  return {kit::lerpColour(good, other.good, t), kit::lerpColour(warning, other.warning, t),
          kit::lerpColour(critical, other.critical, t), kit::lerpColour(info, other.info, t)};
}

}  // namespace zt::app
