#include "shared/widgets/skeleton_pulse.h"

#include <QEasingCurve>
#include <QPointF>
#include <cmath>

namespace zt::app {

double SkeletonPulse::opacityAt(double t) {
  static const QEasingCurve easeInOut = [] {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
  }();
  const double d = std::abs(2 * t - 1);
  return 1 - 0.45 * easeInOut.valueForProgress(1 - d);
}

}  // namespace zt::app
