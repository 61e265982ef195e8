#include "core/shell/window_bounds_saver.h"

#include <QEvent>
#include <QTimer>

#include "core/shell/window_config.h"
#include "core/shell/window_manager.h"

namespace zt::app {

WindowBoundsSaver::WindowBoundsSaver(QWindow& window, WindowBoundsStore& store)
    : QObject(&window), m_window(&window), m_store(store) {
  connect(&window, &QWindow::xChanged, this, &WindowBoundsSaver::scheduleSave);
  connect(&window, &QWindow::yChanged, this, &WindowBoundsSaver::scheduleSave);
  connect(&window, &QWindow::widthChanged, this, &WindowBoundsSaver::scheduleSave);
  connect(&window, &QWindow::heightChanged, this, &WindowBoundsSaver::scheduleSave);
  connect(&window, &QWindow::windowStateChanged, this, &WindowBoundsSaver::scheduleSave);
  window.installEventFilter(this);
}

void WindowBoundsSaver::saveNow() {
  m_pending = false;
  // A minimised or full-screen window's geometry is no place to open at next time.
  if (!m_window || (m_window->windowStates() & (Qt::WindowMinimized | Qt::WindowFullScreen)))
    return;
  WindowConfig::saveBounds(QtWindowManager(m_window), m_store);
}

void WindowBoundsSaver::scheduleSave() {
  if (m_pending) return;
  m_pending = true;
  QTimer::singleShot(0, this, [this] {
    if (m_pending) saveNow();
  });
}

bool WindowBoundsSaver::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_window && event->type() == QEvent::Close) saveNow();
  return QObject::eventFilter(watched, event);
}

}  // namespace zt::app
