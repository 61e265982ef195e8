#pragma once

#include <QRect>

class QWindow;

namespace zt::app {

// The window operations the shell and the window configuration use. Each operation reports
// whether it succeeded.
class WindowManager {
 public:
  virtual ~WindowManager() = default;
  virtual bool ensureInitialized() = 0;
  virtual bool setMinimumSize(int width, int height) = 0;
  virtual bool setTitle(const QString& title) = 0;
  // Shows the window, keeping it maximised when it is.
  virtual bool show() = 0;
  virtual bool focus() = 0;
  virtual bool isMaximized() const = 0;
  virtual void setMaximized(bool maximized) = 0;
  // Size and position of the window's frame-less geometry.
  virtual QRect bounds() const = 0;
};

// The operations on one Qt window.
class QtWindowManager : public WindowManager {
 public:
  explicit QtWindowManager(QWindow* window) : m_window(window) {}
  bool ensureInitialized() override;
  bool setMinimumSize(int width, int height) override;
  bool setTitle(const QString& title) override;
  bool show() override;
  bool focus() override;
  bool isMaximized() const override;
  void setMaximized(bool maximized) override;
  QRect bounds() const override;

 private:
  QWindow* m_window;
};

}  // namespace zt::app
