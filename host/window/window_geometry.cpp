#include "window/window_geometry.h"

#include <algorithm>
#include <limits>

namespace zt::host {

namespace {

double clampedLength(double saved, double minimum, double limit) {
  if (limit < minimum) return minimum;
  return std::clamp(saved, minimum, limit);
}

double intersectionArea(const QRectF& a, const QRectF& b) {
  const QRectF overlap = a.intersected(b);
  return overlap.isEmpty() ? 0.0 : overlap.width() * overlap.height();
}

double squaredDistance(const QRectF& screen, const QRectF& frame) {
  const double dx = std::max({screen.left() - frame.right(), frame.left() - screen.right(), 0.0});
  const double dy = std::max({screen.top() - frame.bottom(), frame.top() - screen.bottom(), 0.0});
  return dx * dx + dy * dy;
}

const ScreenArea& targetScreen(const QRectF& frame, const QList<ScreenArea>& screens) {
  qsizetype best = 0;
  double bestArea = 0;
  for (qsizetype i = 0; i < screens.size(); ++i) {
    const double area = intersectionArea(screens[i].frame, frame);
    if (area > bestArea) {
      bestArea = area;
      best = i;
    }
  }
  if (bestArea > 0) return screens[best];
  double bestDistance = std::numeric_limits<double>::max();
  for (qsizetype i = 0; i < screens.size(); ++i) {
    const double distance = squaredDistance(screens[i].frame, frame);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return screens[best];
}

double clampAxis(double position, double length, double start, double end) {
  if (start > end - length) return start;  // larger than the area: align with its start
  return std::clamp(position, start, end - length);
}

}  // namespace

LaunchGeometry computeLaunchGeometry(const LaunchPreferences& preferences,
                                     const QList<ScreenArea>& screens) {
  const QRectF primary = screens.isEmpty() ? QRectF(0, 0, 1920, 1080) : screens.first().frame;
  const double width = clampedLength(preferences.windowWidth.value_or(1280), kMinimumWindowWidth,
                                     0.95 * primary.width());
  const double height = clampedLength(preferences.windowHeight.value_or(780), kMinimumWindowHeight,
                                      0.9 * primary.height());

  LaunchGeometry geometry;
  geometry.maximized = preferences.windowMaximized;
  if (!preferences.windowX || !preferences.windowY) {
    const QRectF area = screens.isEmpty() ? primary : screens.first().available;
    geometry.frame =
        QRectF(area.center().x() - width / 2, area.center().y() - height / 2, width, height);
    return geometry;
  }
  const QRectF candidate(*preferences.windowX, *preferences.windowY, width, height);
  if (screens.isEmpty()) {
    geometry.frame = candidate;
    return geometry;
  }
  const QRectF visible = targetScreen(candidate, screens).available;
  geometry.frame =
      QRectF(clampAxis(candidate.x(), width, visible.left(), visible.right()),
             clampAxis(candidate.y(), height, visible.top(), visible.bottom()), width, height);
  return geometry;
}

}  // namespace zt::host
