#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QQuickItem>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace zt::kit {

// What the toast stack's place depends on.
struct ToastStackRequest {
  QSizeF window;
  // The stack as it is laid out now.
  QSizeF stack;
  // The distance of the stack's bottom edge from the window's, where nothing is in the way.
  double bottomOffset = 16;
};

// The toast stack's place and width: 16 px from the right and `bottomOffset` above the
// bottom edge, min(window width − 32, 400) wide, when no control lies within 8 px of it; in
// that place narrower, down to 240 px (taller as its lines wrap), when that leaves a control
// beside it clear. Else the nearest place clear of every control: higher up in that column,
// then lower, then in columns further left, then narrower (320, then 260 px). Where no place
// is clear, the first that covers the least of them. A place found so that is clear of the
// shown `texts` too is taken first: a text the user reads stays in view where the window
// leaves room for that.
QRectF placeToastStack(const ToastStackRequest& request, const QList<QRectF>& controls,
                       const QList<QRectF>& texts = {});
// The place clear of the controls and the texts, when the window has one.
std::optional<QRectF> placeClearOfTexts(const ToastStackRequest& request,
                                        const QList<QRectF>& controls, const QList<QRectF>& texts);
// A text item that shows something, and the part of it that its letters take (its box may be
// wider), in window coordinates; the shown texts of a window, `except` and what it holds
// passed over, in the parts that are seen.
bool isShownText(const QQuickItem* item);
QRectF shownTextArea(const QQuickItem* text);
QList<QRectF> shownTextAreas(const QQuickWindow* window, const QQuickItem* except = nullptr);

// Places the toast layer's stack in its window, clear of the controls a user can reach.
class ToastPlacement : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit ToastPlacement(QObject* parent = nullptr) : QObject(parent) {}

  // Where `stack` (the toasts, laid out `width` × `height`) goes in its window, in window
  // coordinates; the toasts' own buttons are no obstacle.
  Q_INVOKABLE QRectF place(QQuickItem* stack, double width, double height) const;
};

}  // namespace zt::kit
