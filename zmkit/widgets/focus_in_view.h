#pragma once

#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QQuickItem>

class QQuickWindow;

namespace zt::kit {

// Room kept between a control brought into view and the edge of its scrolling area: its
// focus ring is drawn just outside it.
inline constexpr double kFocusMargin = 8;

// Scrolls every scrolling area that holds `item`, the innermost first, just far enough to
// show it whole with `margin` around it (less where the area is smaller); a control taller or
// wider than its area shows its start. Areas that show it already do not move.
void bringIntoView(QQuickItem* item, double margin = kFocusMargin);

// The one keeper of the focus in sight for its window: whenever the keyboard focus moves to
// another control (Tab, a shortcut, a screen reader's focus action, a page giving it), the
// scrolling areas that hold the control bring it into view, with its focus ring. A focus the
// pointer gives (a button held down) moves nothing: the control is where the user pressed.
// Declared once in the window's root; every scrolling page is kept by it and declares
// nothing.
class ZmFocusInView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit ZmFocusInView(QQuickItem* parent = nullptr);

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void follow(QQuickWindow* window);
  void focusMoved();

  QPointer<QQuickWindow> m_window;
  QMetaObject::Connection m_connection;
};

}  // namespace zt::kit
