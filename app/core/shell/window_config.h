#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <functional>

namespace zt::app {

class WindowManager;

// Where the window geometry is stored (the preference service's window keys).
class WindowBoundsStore {
 public:
  virtual ~WindowBoundsStore() = default;
  virtual void setWindowBounds(const QRect& bounds) = 0;
  virtual void setWindowMaximized(bool maximized) = 0;
};

// The one-shot window-ready signal.
class WindowReadyNotice : public QObject {
  Q_OBJECT
 signals:
  void ready();
};

// Prepares the window, shows it once, publishes the window-ready signal and saves the
// window's geometry. The saved geometry itself is applied by the host before the interface
// starts, so nothing here moves or resizes the window.
class WindowConfig {
 public:
  static inline const QString kTitle = QStringLiteral("Zelmor Tarvo");
  static constexpr int kMinimumWidth = 900;
  static constexpr int kMinimumHeight = 600;
  static inline const QString kSplashChannel = QStringLiteral("zelmor/native_splash");

  // Ensure initialised, minimum size, title, in that order.
  static void initialize(WindowManager& window);
  // Shows and focuses the window and removes the native splash, once; a failing step skips
  // the rest. The first call sets the shown flag and completes the ready signal either way.
  static void showMainWindow(WindowManager& window);
  static bool windowShown();
  static bool isReady();
  // Runs `then` (on the receiver's thread) once the window is ready; at once when it is.
  static void whenReady(QObject* receiver, std::function<void()> then);
  // Stores the bounds unless the window is maximised, then the maximised flag.
  static void saveBounds(const WindowManager& window, WindowBoundsStore& store);

  // Tests start from a hidden window again.
  static void resetForTest();
};

}  // namespace zt::app
