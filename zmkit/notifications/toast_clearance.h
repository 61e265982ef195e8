#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>

class QQmlEngine;
class QJSEngine;

namespace zt::kit {

// Where the toast stack's bottom edge goes in a window `windowHeight` high: `bottomOffset`
// above the bottom edge, or, while the stack (`left`, `width`, `stackHeight`) would cover a
// kept-clear area there, just above the highest area it meets; never so high that the stack
// leaves the window's top margin.
double toastStackBottom(double windowHeight, double bottomOffset, double left, double width,
                        double stackHeight, const QList<QRectF>& keptClear);

// `ToastClearance.keepClear: true` on an item: toasts stand clear of it while it is shown.
class ToastClearanceAttached : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  // Whether the toast stack keeps clear of the item.
  Q_PROPERTY(bool keepClear READ keepClear WRITE setKeepClear NOTIFY keepClearChanged)

 public:
  explicit ToastClearanceAttached(QObject* parent);
  ~ToastClearanceAttached() override;
  bool keepClear() const { return m_keepClear; }
  void setKeepClear(bool keep);

 signals:
  void keepClearChanged();

 private:
  bool m_keepClear = false;
};

// The action areas toasts stand clear of: a page's or dialog's bottom row of buttons declares
// itself (`ToastClearance.keepClear`), and the toast layer asks `ToastPlacement` where the
// stack goes.
class ToastClearance : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("ToastClearance only has attached properties")
  QML_ATTACHED(ToastClearanceAttached)

 public:
  static ToastClearanceAttached* qmlAttachedProperties(QObject* object);
};

// The process-wide list of kept-clear areas and the stack's place among them.
class ToastPlacement : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  static ToastPlacement* instance();
  static ToastPlacement* create(QQmlEngine*, QJSEngine*);

  // The y of the toast stack's bottom edge in `overlay`: the hub's bottom offset above the
  // bottom, or higher, clear of the shown kept-clear areas of the overlay's window.
  Q_INVOKABLE double stackBottom(QQuickItem* overlay, double left, double width,
                                 double height) const;
  void add(QQuickItem* item);
  void remove(QQuickItem* item);

 signals:
  // An area came, went, moved or was shown or hidden.
  void areasChanged();

 private:
  // The engine may make an object of its own for QML: it keeps no list and relays the
  // process-wide instance's changes.
  explicit ToastPlacement(QObject* parent = nullptr);
  QList<QPointer<QQuickItem>> m_items;
};

}  // namespace zt::kit
