#pragma once

#include <QColor>
#include <QList>

namespace zt::app::chart_style {

// Horizontal grid lines of a chart whose range is 0..maximum: every maximum / 4 (at least
// 0.000001), leaving out the base and the top line.
QList<double> gridLines(double maximum);
double gridInterval(double maximum);

// The label colour with more contrast on a fill: near-black 0xFF0B0F13 or near-white
// 0xFFF9FCFF (near-black on a tie).
QColor labelOn(const QColor& fill);

}  // namespace zt::app::chart_style
