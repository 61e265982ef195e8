#pragma once

#include <QString>
#include <functional>

namespace zt::host {

// What the running window manager says of itself (its EWMH hints).
struct WindowManagerHints {
  // A compliant manager runs: the root window names its check window, which names itself.
  bool running = false;
  // It moves and resizes a window when the window asks (_NET_WM_MOVERESIZE).
  bool movesAndResizes = false;
};

// Whether the window goes without the manager's decorations and draws its own title bar:
// only where the platform moves and resizes a window for the application. Wayland
// compositors always do (xdg-shell); on X11 a running manager that supports the request
// does; offscreen, on a bare X server or any other platform the window keeps whatever
// decorations there are. `readHints` is asked on X11 only.
bool drawsOwnFrame(const QString& platformName,
                   const std::function<WindowManagerHints()>& readHints);

// The hints of the X server the application is connected to; nothing when it is not on X11.
WindowManagerHints readX11WindowManagerHints();

}  // namespace zt::host
