#pragma once

namespace zt::app {

// Makes the controls a user acts on (buttons, tabs, check boxes, radio buttons, drop-downs,
// menu items) tell assistive technology when they are disabled: Qt Quick 6.4 reports every
// item as enabled whatever its `enabled` property says. Makes a password field tell it no
// more than its length: Qt Quick hands out the typed text, hidden or not. Hides what a
// dialog covers (CoveredByDialogs) while the dialog is open. Installed once, before the first
// view is shown; calling it again does nothing.
void installControlAccessibility();

}  // namespace zt::app
