#include "notifications/pressable_areas.h"

#include <QCursor>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

namespace zt::kit {

bool isPressable(const QQuickItem* item) {
  if (item->inherits("QQuickFlickable")) return false;
  if (item->activeFocusOnTab()) return true;
  if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) {
    return !item->property("readOnly").toBool();
  }
  return item->acceptedMouseButtons() != Qt::NoButton &&
         item->cursor().shape() == Qt::PointingHandCursor;
}

namespace {

class Walk {
 public:
  Walk(const QQuickItem* except, const std::function<bool(const QQuickItem*)>& pressable)
      : m_except(except), m_pressable(pressable) {}

  void visit(const QQuickItem* item, QRectF shownArea, const QQuickItem* layer) {
    if (item == m_except || !item->isVisible() || qFuzzyIsNull(item->opacity())) return;
    noteModalPopups(item);
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (item->isEnabled() && m_pressable(item)) {
      if (const QRectF seen = rect.intersected(shownArea); !seen.isEmpty())
        found << PressableArea{item, seen, layer};
    }
    if (item->clip()) shownArea = shownArea.intersected(rect);
    if (shownArea.isEmpty()) return;
    const bool overlay = item->inherits("QQuickOverlay");
    for (const QQuickItem* child : item->childItems())
      visit(child, shownArea, overlay ? child : layer);
  }

  QList<PressableArea> found;
  // The items of the shown modal popups (each a child of the window's overlay).
  QList<const QQuickItem*> modalPopups;

 private:
  // A popup is no item: it is a child object of the item that declares it, and shows its
  // own item in the window's overlay.
  void noteModalPopups(const QQuickItem* item) {
    for (const QObject* child : item->children()) {
      if (!child->inherits("QQuickPopup") || !child->property("visible").toBool() ||
          !child->property("modal").toBool()) {
        continue;
      }
      const auto* content = child->property("contentItem").value<QQuickItem*>();
      if (content && content->parentItem()) modalPopups << content->parentItem();
    }
  }

  const QQuickItem* m_except;
  const std::function<bool(const QQuickItem*)>& m_pressable;
};

// The children of `overlay` in the order they are drawn: by z, then in the order they came.
QList<const QQuickItem*> drawingOrder(const QQuickItem* overlay) {
  const QList<QQuickItem*> children = overlay->childItems();
  QList<const QQuickItem*> ordered(children.begin(), children.end());
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
  return ordered;
}

}  // namespace

QList<PressableArea> pressableAreas(const QQuickWindow* window, const QQuickItem* except,
                                    const std::function<bool(const QQuickItem*)>& pressable) {
  QList<PressableArea> areas;
  if (!window || !window->contentItem()) return areas;
  Walk walk(except, pressable);
  walk.visit(window->contentItem(), QRectF(0, 0, window->width(), window->height()), nullptr);
  // Only what stands from the topmost modal popup upwards can be reached.
  QList<const QQuickItem*> reachable;
  if (!walk.modalPopups.isEmpty()) {
    const QList<const QQuickItem*> order = drawingOrder(walk.modalPopups.first()->parentItem());
    qsizetype top = -1;
    for (const QQuickItem* popup : walk.modalPopups) top = std::max(top, order.indexOf(popup));
    if (top >= 0) reachable = order.mid(top);
  }
  for (const PressableArea& found : walk.found) {
    if (reachable.isEmpty() || reachable.contains(found.layer)) areas << found;
  }
  return areas;
}

}  // namespace zt::kit
