#pragma once

#include <QQuickItem>
#include <QStringList>

namespace zt::test {

// The shown texts under `root` that a user cannot read whole: a one-line text narrower
// than it needs with no ellipsis, a text cut with an ellipsis (a short one, under 40
// characters, and a long one left with fewer than its first 20 are named so), a wrapped text that
// breaks a line inside a word (but for a long run with no space, slash or colon that no line can
// hold), a text cut by a box that clips and cannot scroll that way (or a tab's label shown in part
// at the edge of a strip that scrolls), a text running past an edge of the window outside any
// scrolling area, and two texts drawn over each other. Selectable texts (TextEdit) count as texts.
// A text out of sight counts too: it fails where nothing brings it into view (content below the
// edge of a panel that does not scroll, a list with no room or that does not scroll so far,
// see scene_geometry.h), and its words must fit wherever it is scrolled to.
// An elided value whose whole text a tooltip and the accessible name tell (on it or on the row
// holding it) is not cut. One line each.
QStringList cutTexts(QQuickItem* root, double windowWidth);

}  // namespace zt::test
