#pragma once

#include <QColor>

namespace zt::kit {

// An opaque or translucent colour from a 32-bit ARGB value.
QColor argb(quint32 value);

// The same colour with its alpha set to `fraction` of full (0..1).
QColor withAlpha(const QColor& colour, double fraction);

// Relative luminance as WCAG 2.0 defines it; alpha is ignored.
double relativeLuminance(const QColor& colour);

// WCAG contrast ratio of two colours, 1..21.
double contrast(const QColor& a, const QColor& b);

// Channel-wise linear interpolation (alpha included).
QColor lerpColour(const QColor& a, const QColor& b, double t);

// `top` painted over an opaque `bottom`.
QColor compositeOver(const QColor& top, const QColor& bottom);

}  // namespace zt::kit
