#pragma once

#include <QList>
#include <QRectF>
#include <functional>

class QQuickItem;
class QQuickWindow;

namespace zt::kit {

// Whether an item is something a user presses or types into: it takes the keyboard focus
// with Tab (every control does), it is an editable text, or it shows the pointing hand
// over a mouse area (a scroll arrow). Scrolling areas are containers, never controls.
bool isPressable(const QQuickItem* item);

// A control a user can reach and the part of it that is seen.
struct PressableArea {
  const QQuickItem* item;
  // Inside the window and every box that clips it, in window coordinates.
  QRectF seen;
  // The popup (a child of the window's overlay) it lies in, or null for the window's content.
  const QQuickItem* layer;
};

// The shown and enabled items that `pressable` picks, with the parts of them that are seen.
// While a modal popup is open, only those of the topmost one and of what stands above it
// count: what lies under the dimming cannot be reached. `except` and what it holds are
// passed over.
QList<PressableArea> pressableAreas(
    const QQuickWindow* window, const QQuickItem* except = nullptr,
    const std::function<bool(const QQuickItem*)>& pressable = isPressable);

}  // namespace zt::kit
