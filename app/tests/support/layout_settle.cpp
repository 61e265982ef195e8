#include "support/layout_settle.h"

#include <QElapsedTimer>
#include <QQuickItem>

#include "support/view_driver.h"

namespace zt::test {

namespace {

// A hash of where every shown item lies and how large it asks to be.
size_t geometryOf(const QQuickItem* item, size_t seed = 0) {
  if (!item->isVisible()) return seed;
  const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  for (const qreal value : {rect.x(), rect.y(), rect.width(), rect.height(), item->implicitWidth(),
                            item->implicitHeight()}) {
    seed = qHashMulti(seed, value);
  }
  for (const QQuickItem* child : item->childItems()) seed = geometryOf(child, seed);
  return seed;
}

}  // namespace

bool settleLayout(QQuickWindow& window, int limitMs) {
  constexpr int kStillFrames = 3;
  QElapsedTimer timer;
  timer.start();
  size_t last = 0;
  int still = -1;
  while (timer.elapsed() < limitMs) {
    pump(1);
    window.grabWindow();  // polishes and draws a frame, as the render loop would
    const size_t now = geometryOf(window.contentItem());
    still = now == last ? still + 1 : 0;
    last = now;
    if (still >= kStillFrames) return true;
  }
  return false;
}

}  // namespace zt::test
