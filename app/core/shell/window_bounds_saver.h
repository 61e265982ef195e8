#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace zt::app {

class WindowBoundsStore;

// Saves the window's geometry (WindowConfig::saveBounds) after every move, resize,
// maximise and restore, and when the window closes; nothing while it is minimised or full
// screen. Qt reports one move as separate x and y
// changes, so the changes of one event-loop turn are saved once.
class WindowBoundsSaver : public QObject {
  Q_OBJECT
 public:
  // Lives as long as the window (its child).
  WindowBoundsSaver(QWindow& window, WindowBoundsStore& store);

  void saveNow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void scheduleSave();

  QPointer<QWindow> m_window;
  WindowBoundsStore& m_store;
  bool m_pending = false;
};

}  // namespace zt::app
