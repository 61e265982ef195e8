#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QStringList>

namespace zt::test {

// The part of the window in which `item` can be seen: the window, cut by every ancestor that
// clips what it holds or scrolls it (a scrolling area's viewport).
QRectF visibleViewport(const QQuickItem* item);

// Presses Tab until the focus comes round to where the walk began (at most `maxSteps` times)
// and lists every control that took the focus without lying whole inside its visible
// viewport, one line each (its key, its box and the viewport). A walk that never leaves the
// first control is no finding.
QStringList focusOutOfView(QQuickWindow& window, int maxSteps = 200);

// The keys of the controls the last walk visited, in Tab order.
QStringList lastTabWalk();

}  // namespace zt::test
