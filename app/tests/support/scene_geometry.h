#pragma once

#include <QQuickItem>
#include <QRectF>

namespace zt::test {

// The item's box in window coordinates.
inline QRectF sceneRectOf(const QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Whether a scrolling area holds the item, so that it can be brought into view.
inline bool insideScroller(const QQuickItem* item) {
  for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
    if (up->inherits("QQuickFlickable")) return true;
  }
  return false;
}

// The nearest ancestor that clips what it holds, or null.
inline const QQuickItem* clipperOf(const QQuickItem* item) {
  for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
    if (up->clip()) return up;
  }
  return nullptr;
}

}  // namespace zt::test
