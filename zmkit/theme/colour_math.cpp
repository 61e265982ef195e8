#include "theme/colour_math.h"

#include <algorithm>
#include <cmath>

namespace zt::kit {

QColor argb(quint32 value) { return QColor::fromRgba(value); }

QColor withAlpha(const QColor& colour, double fraction) {
  QColor result = colour;
  result.setAlphaF(static_cast<float>(std::clamp(fraction, 0.0, 1.0)));
  return result;
}

namespace {

double linearise(double channel) {
  return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(const QColor& colour) {
  return 0.2126 * linearise(colour.redF()) + 0.7152 * linearise(colour.greenF()) +
         0.0722 * linearise(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
  const double la = relativeLuminance(a);
  const double lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor lerpColour(const QColor& a, const QColor& b, double t) {
  auto mix = [t](int x, int y) {
    return std::clamp(static_cast<int>(std::lround(x + (y - x) * t)), 0, 255);
  };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()),
                mix(a.alpha(), b.alpha()));
}

QColor compositeOver(const QColor& top, const QColor& bottom) {
  const double alpha = top.alphaF();
  auto blend = [alpha](double t, double b) {
    return std::clamp(static_cast<int>(std::lround((t * alpha + b * (1.0 - alpha)) * 255.0)), 0,
                      255);
  };
  return QColor(blend(top.redF(), bottom.redF()), blend(top.greenF(), bottom.greenF()),
                blend(top.blueF(), bottom.blueF()));
}

}  // namespace zt::kit
