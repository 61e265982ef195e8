#include "widgets/focus_in_view.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <algorithm>

namespace zt::kit {
namespace {

// One axis of a scrolling area: where the content stands, how far it may go, and how much of
// it the area shows.
struct Axis {
  const char* position;
  const char* size;
  const char* origin;
  const char* startMargin;
  const char* endMargin;
};

constexpr Axis kVertical{"contentY", "contentHeight", "originY", "topMargin", "bottomMargin"};
constexpr Axis kHorizontal{"contentX", "contentWidth", "originX", "leftMargin", "rightMargin"};

double number(const QQuickItem* area, const char* name) { return area->property(name).toReal(); }

// Scrolls `area` along one axis so that [start, end] (in the area's own coordinates, whose
// shown part is [0, shown]) lies inside it.
void scrollToShow(QQuickItem* area, const Axis& axis, double start, double end, double shown,
                  double margin) {
  const double content = number(area, axis.size);
  const double minimum = number(area, axis.origin) - number(area, axis.startMargin);
  const double maximum =
      std::max(minimum, number(area, axis.origin) + content + number(area, axis.endMargin) - shown);
  if (maximum <= minimum) return;
  const double room = std::clamp((shown - (end - start)) / 2, 0.0, margin);
  double shift = 0;
  if (end - start + 2 * room > shown || start - room < 0) {
    shift = start - room;
  } else if (end + room > shown) {
    shift = end + room - shown;
  }
  if (qFuzzyIsNull(shift)) return;
  const double now = number(area, axis.position);
  const double target = std::clamp(now + shift, minimum, maximum);
  if (!qFuzzyCompare(target + 1, now + 1)) area->setProperty(axis.position, target);
}

}  // namespace

void bringIntoView(QQuickItem* item, double margin) {
  if (!item) return;
  for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
    if (!up->inherits("QQuickFlickable")) continue;
    const QRectF box = item->mapRectToItem(up, QRectF(0, 0, item->width(), item->height()));
    scrollToShow(up, kVertical, box.top(), box.bottom(), up->height(), margin);
    scrollToShow(up, kHorizontal, box.left(), box.right(), up->width(), margin);
  }
}

ZmFocusInView::ZmFocusInView(QQuickItem* parent) : QQuickItem(parent) {}

void ZmFocusInView::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemSceneChange) follow(value.window);
}

void ZmFocusInView::follow(QQuickWindow* window) {
  if (window == m_window) return;
  disconnect(m_connection);
  m_window = window;
  if (window) {
    m_connection =
        connect(window, &QQuickWindow::activeFocusItemChanged, this, &ZmFocusInView::focusMoved);
  }
}

void ZmFocusInView::focusMoved() {
  if (!m_window || QGuiApplication::mouseButtons() != Qt::NoButton) return;
  QPointer<QQuickItem> focused = m_window->activeFocusItem();
  if (!focused || focused == m_window->contentItem()) return;
  bringIntoView(focused);
  // Once more when the scene has laid itself out: a page that gives the focus as it opens
  // sizes its scrolling areas after that.
  QMetaObject::invokeMethod(
      this,
      [this, focused] {
        if (focused && m_window && m_window->activeFocusItem() == focused) bringIntoView(focused);
      },
      Qt::QueuedConnection);
}

}  // namespace zt::kit
