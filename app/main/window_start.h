#pragma once

class QQuickWindow;

namespace zt::app {

class AppServices;
class WindowReadyGate;

// The window's part of the start, once App's root is loaded: minimum size and title; at
// the first frame the toast and sound switches from their preferences, then the window is
// shown and focused and the launch splash removed (after `fallbackMilliseconds` even
// without a frame); the window-ready signal opens `gate`; from then on every move, resize,
// maximise, restore and the close save the geometry.
void startWindow(QQuickWindow& window, WindowReadyGate& gate, AppServices& services,
                 int fallbackMilliseconds);

}  // namespace zt::app
