#include "core/theme/chart_style.h"

#include <algorithm>

#include "theme/colour_math.h"

namespace zt::app::chart_style {

double gridInterval(double maximum) { return std::max(maximum / 4.0, 0.000001); }

QList<double> gridLines(double maximum) {
  const double interval = gridInterval(maximum);
  QList<double> lines;
  for (int i = 1; i * interval < maximum - interval / 1000.0; ++i) {
    const double value = i * interval;
    if (value > 0) lines << value;
  }
  return lines;
}

QColor labelOn(const QColor& fill) {
  const QColor dark = kit::argb(0xFF0B0F13);
  const QColor light = kit::argb(0xFFF9FCFF);
  return kit::contrast(fill, dark) >= kit::contrast(fill, light) ? dark : light;
}

}  // namespace zt::app::chart_style
