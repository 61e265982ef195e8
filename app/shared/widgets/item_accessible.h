#pragma once

#include <QAccessibleObject>
#include <QList>
#include <QPointer>
#include <QQuickItem>

namespace zt::app {

// The object behind an item's `Accessible` attached properties; Qt parents it to the item.
QObject* accessibleAttachedOf(const QQuickItem* item);
bool accessibleAttachedFlag(const QObject* attached, const char* name);

// An item of a Qt Quick scene in the accessibility tree as Qt Quick places it: its window,
// place on the screen, accessible parent and children, and the name and description its
// `Accessible` attached properties give. The interfaces of our own widgets build on it.
class QuickItemAccessible : public QAccessibleObject {
 public:
  explicit QuickItemAccessible(QQuickItem* item);

  bool isValid() const override { return !item_.isNull(); }
  QWindow* window() const override;
  QRect rect() const override;
  QAccessibleInterface* parent() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* node) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  // The name and the description; every other text is empty.
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  QQuickItem* item() const { return item_.data(); }
  QObject* attached() const { return item_ ? accessibleAttachedOf(item_) : nullptr; }
  // Not shown: no window, a hidden window, or the item itself hidden or transparent.
  bool hidden() const;
  // Shown, but wholly outside what can be seen of it: the window, cut by every ancestor that
  // clips (a list or a scrolling area's viewport). A screen reader does not count it as showing.
  bool outOfView() const;
  // The item's box in its own coordinates.
  QRectF box() const;

 private:
  QList<QQuickItem*> children() const;

  QPointer<QQuickItem> item_;
};

}  // namespace zt::app
