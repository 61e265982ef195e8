#include "shared/widgets/item_accessible.h"

#include <QAccessible>
#include <QQuickWindow>

namespace zt::app {
namespace {

// The accessible items below `item`, as Qt Quick gathers them: an item that is not
// accessible, or is ignored, hands its place to its own children.
void accessibleChildren(QQuickItem* item, QList<QQuickItem*>& out) {
  for (QQuickItem* child : item->childItems()) {
    const bool ignored = accessibleAttachedFlag(accessibleAttachedOf(child), "ignored");
    if (!ignored && QAccessible::queryAccessibleInterface(child)) {
      out << child;
    } else {
      accessibleChildren(child, out);
    }
  }
}

}  // namespace

QObject* accessibleAttachedOf(const QQuickItem* item) {
  for (QObject* child : item->children()) {
    if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0) return child;
  }
  return nullptr;
}

bool accessibleAttachedFlag(const QObject* attached, const char* name) {
  return attached && attached->property(name).toBool();
}

QuickItemAccessible::QuickItemAccessible(QQuickItem* item) : QAccessibleObject(item), item_(item) {}

QWindow* QuickItemAccessible::window() const { return item_ ? item_->window() : nullptr; }

QRect QuickItemAccessible::rect() const {
  if (!item_ || !item_->window()) return {};
  const QRectF scene = item_->mapRectToScene(box());
  return QRect(item_->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

QAccessibleInterface* QuickItemAccessible::parent() const {
  if (!item_) return nullptr;
  for (QQuickItem* up = item_->parentItem(); up; up = up->parentItem()) {
    if (item_->window() && up == item_->window()->contentItem()) {
      return QAccessible::queryAccessibleInterface(item_->window());
    }
    if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(up)) return node;
  }
  return item_->window() ? QAccessible::queryAccessibleInterface(item_->window()) : nullptr;
}

int QuickItemAccessible::childCount() const { return static_cast<int>(children().size()); }

QAccessibleInterface* QuickItemAccessible::child(int index) const {
  const QList<QQuickItem*> items = children();
  if (index < 0 || index >= items.size()) return nullptr;
  return QAccessible::queryAccessibleInterface(items.at(index));
}

int QuickItemAccessible::indexOfChild(const QAccessibleInterface* node) const {
  return node ? static_cast<int>(children().indexOf(qobject_cast<QQuickItem*>(node->object())))
              : -1;
}

QAccessibleInterface* QuickItemAccessible::childAt(int x, int y) const {
  const QList<QQuickItem*> items = children();
  for (auto it = items.crbegin(); it != items.crend(); ++it) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(*it);
    if (node && node->rect().contains(x, y)) return node;
  }
  return nullptr;
}

QString QuickItemAccessible::text(QAccessible::Text kind) const {
  const QObject* properties = attached();
  if (!properties) return {};
  if (kind == QAccessible::Name) return properties->property("name").toString();
  if (kind == QAccessible::Description) return properties->property("description").toString();
  return {};
}

bool QuickItemAccessible::hidden() const {
  const QQuickWindow* shown = item_ ? item_->window() : nullptr;
  return !shown || !shown->isVisible() || !item_->isVisible() || qFuzzyIsNull(item_->opacity());
}

bool QuickItemAccessible::outOfView() const {
  if (!item_ || !item_->window()) return true;
  const QRectF placed = item_->mapRectToScene(box());
  QRectF seen(QPointF(0, 0), QSizeF(item_->window()->size()));
  for (const QQuickItem* up = item_->parentItem(); up; up = up->parentItem()) {
    if (up->clip()) seen &= up->mapRectToScene(up->boundingRect());
  }
  return !seen.intersects(placed);
}

QRectF QuickItemAccessible::box() const {
  // The item's own size: a text field's bounding rectangle is that of its text, a cursor's
  // width while it is empty.
  return item_ ? QRectF(QPointF(0, 0), item_->size()) : QRectF();
}

QList<QQuickItem*> QuickItemAccessible::children() const {
  QList<QQuickItem*> items;
  if (item_) accessibleChildren(item_, items);
  return items;
}

}  // namespace zt::app
