#pragma once

#include <QQuickItem>
#include <QStringList>

namespace zt::test {

// The shown texts under `root` that a user cannot read whole: a one-line text narrower
// than it needs with no ellipsis, a text cut by a box that clips and cannot scroll, a text
// running past the window's right edge, and two texts drawn over each other. One line each.
QStringList cutTexts(QQuickItem* root, double windowWidth);

}  // namespace zt::test
