#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QString>
#include <algorithm>

namespace zt::test {

// The item's box in window coordinates.
inline QRectF sceneRectOf(const QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The nearest scrolling area (a Flickable, a list) that holds the item, or null.
inline QQuickItem* scrollerOf(const QQuickItem* item) {
  for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
    if (up->inherits("QQuickFlickable")) return up;
  }
  return nullptr;
}

// Whether a scrolling area holds the item, so that it can be brought into view.
inline bool insideScroller(const QQuickItem* item) { return scrollerOf(item) != nullptr; }

// The nearest ancestor that clips what it holds, or null.
inline const QQuickItem* clipperOf(const QQuickItem* item) {
  for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
    if (up->clip()) return up;
  }
  return nullptr;
}

// The part of the item that can be seen: inside the window and every box that clips it.
inline QRectF seenPartOf(const QQuickItem* item) {
  QRectF seen = sceneRectOf(item);
  if (const QQuickWindow* window = item->window()) {
    seen = seen.intersected(QRectF(0, 0, window->width(), window->height()));
  }
  for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
    if (up->clip()) seen = seen.intersected(sceneRectOf(up));
  }
  return seen;
}

// The item's key for a report: its objectName, else its class.
inline QString keyOf(const QQuickItem* item) {
  return item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className())
                                      : item->objectName();
}

// Why nothing brings the item into view, or empty when it is on screen or a scroll away: it
// lies in a scrolling area with no room, beyond what the area scrolls to or in one that does
// not scroll, wholly outside a box that clips and does not scroll (content below a panel's
// edge), or wholly past the window's edge outside any scrolling area. A scrolling area is
// looked at in turn as what must be reachable.
inline QString unreachable(const QQuickItem* item) {
  QRectF rect = sceneRectOf(item);
  bool scrolled = false;
  for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
    if (up->inherits("QQuickFlickable")) {
      const auto* content = up->property("contentItem").value<QQuickItem*>();
      if (content && content->isAncestorOf(item)) {
        if (up->width() < 1 || up->height() < 1) {
          return QStringLiteral("lies in %1, which has no room to show it").arg(keyOf(up));
        }
        const QRectF extent(up->property("originX").toReal(), up->property("originY").toReal(),
                            std::max(up->property("contentWidth").toReal(), up->width()),
                            std::max(up->property("contentHeight").toReal(), up->height()));
        if (!extent.adjusted(-1, -1, 1, 1).intersects(content->mapRectFromScene(rect))) {
          return QStringLiteral("lies beyond what %1 scrolls to").arg(keyOf(up));
        }
        if (!up->property("interactive").toBool() && !sceneRectOf(up).intersects(rect)) {
          return QStringLiteral("lies in %1, which does not scroll").arg(keyOf(up));
        }
      }
      rect = sceneRectOf(up);
      scrolled = true;
      continue;
    }
    if (up->clip() && !sceneRectOf(up).adjusted(-1, -1, 1, 1).intersects(rect)) {
      return QStringLiteral("lies outside its box (%1), which does not scroll").arg(keyOf(up));
    }
  }
  const QQuickWindow* window = item->window();
  if (window && !QRectF(-1, -1, window->width() + 2, window->height() + 2).intersects(rect)) {
    return scrolled ? QStringLiteral("lies in a scrolling area past the window's edge")
                    : QStringLiteral("lies past the window's edge, where nothing scrolls");
  }
  return {};
}

}  // namespace zt::test
