#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

namespace zt::test {

// Whether the checks below count the item as a control: what the toast host avoids (it takes
// the focus with Tab, is an editable text or shows the pointing hand), or what assistive
// technology is told is one (a button, check box, choice, field, tab, link, menu entry).
bool isControl(const QQuickItem* item);

// The shown controls under `root` that a user cannot use whole: one (or a scroll bar) running
// past the window's edge outside any scrolling area, cut by a box that clips and does not
// scroll, out of reach in a scrolling area (see unreachable() of scene_geometry.h), or drawn
// out of a box that holds it (a button below its bar), two reachable
// controls drawn over each other, and a scroll bar over the letters of a text or an icon.
// One line each.
QStringList misplacedControls(QQuickItem* root);

// The shown toasts of the window that cover a control the user can reach, a dialog's buttons
// included (what lies under a modal dialog's dimming cannot be reached), or a shown text
// where the window had a place clear of every text and control. One line each.
QStringList toastsOverControls(const QQuickWindow& window);

}  // namespace zt::test
