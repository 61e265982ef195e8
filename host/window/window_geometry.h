#pragma once

#include <QList>
#include <QRectF>

#include "window/launch_preferences.h"

namespace zt::host {

// A screen in the desktop's coordinates (origin top-left of the primary screen, y down):
// its full frame and the part not covered by panels and docks.
struct ScreenArea {
  QRectF frame;
  QRectF available;
};

struct LaunchGeometry {
  QRectF frame;  // the window's frame
  bool maximized = false;
};

inline constexpr double kMinimumWindowWidth = 900;
inline constexpr double kMinimumWindowHeight = 600;

// The window's first frame from the saved size and position: the size is kept within
// 95 % × 90 % of the primary screen (never below 900 × 600); without a saved position the
// window is centred on the primary screen; with one it goes to the screen it overlaps
// most (else the nearest) and is clamped into that screen's available area.
// `screens` lists the primary screen first; it may be empty.
LaunchGeometry computeLaunchGeometry(const LaunchPreferences& preferences,
                                     const QList<ScreenArea>& screens);

}  // namespace zt::host
