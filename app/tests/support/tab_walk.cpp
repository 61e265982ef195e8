#include "support/tab_walk.h"

#include <QTest>

#include "support/scene_geometry.h"
#include "support/view_driver.h"

namespace zt::test {
namespace {

// Half a pixel for the scaling of fractional positions.
constexpr double kTolerance = 0.5;

QStringList gLastWalk;

QString describe(const QRectF& rect) {
  return QStringLiteral("%1,%2 %3x%4")
      .arg(rect.x(), 0, 'f', 0)
      .arg(rect.y(), 0, 'f', 0)
      .arg(rect.width(), 0, 'f', 0)
      .arg(rect.height(), 0, 'f', 0);
}

}  // namespace

QRectF visibleViewport(const QQuickItem* item) {
  QRectF seen;
  if (const QQuickWindow* window = item->window()) {
    seen = QRectF(0, 0, window->width(), window->height());
  }
  for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
    if (up->clip() || up->inherits("QQuickFlickable")) seen = seen.intersected(sceneRectOf(up));
  }
  return seen;
}

QStringList focusOutOfView(QQuickWindow& window, int maxSteps) {
  gLastWalk.clear();
  QStringList found;
  const QQuickItem* first = nullptr;
  for (int step = 0; step < maxSteps; ++step) {
    QTest::keyClick(&window, Qt::Key_Tab);
    pump(3);
    const QQuickItem* focused = window.activeFocusItem();
    if (!focused || focused == window.contentItem()) continue;
    if (focused == first) break;
    if (!first) first = focused;
    gLastWalk << keyOf(focused);
    const QRectF box = sceneRectOf(focused);
    const QRectF viewport = visibleViewport(focused);
    if (!viewport.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(box)) {
      found << QStringLiteral("%1 at %2 outside its viewport %3")
                   .arg(keyOf(focused), describe(box), describe(viewport));
    }
  }
  return found;
}

QStringList lastTabWalk() { return gLastWalk; }

}  // namespace zt::test
