#pragma once

#include <QString>

namespace zt::host {

// The id a desktop knows the application by: its desktop entry's name without ".desktop",
// which also names the installed icon and metainfo, and the app id of its Wayland windows.
QString desktopId();

// The application's name, which Qt writes as the class of every X11 window (the desktop
// entry's StartupWMClass), so that a desktop shows the window under the entry's icon.
QString windowClass();

// Gives the running application both names; before its first window is made.
void applyApplicationIdentity();

}  // namespace zt::host
