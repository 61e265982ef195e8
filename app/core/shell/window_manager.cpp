#include "core/shell/window_manager.h"

#include <QWindow>

namespace zt::app {

bool QtWindowManager::ensureInitialized() { return m_window != nullptr; }

bool QtWindowManager::setMinimumSize(int width, int height) {
  if (!m_window) return false;
  m_window->setMinimumSize(QSize(width, height));
  return true;
}

bool QtWindowManager::setTitle(const QString& title) {
  if (!m_window) return false;
  m_window->setTitle(title);
  return true;
}

bool QtWindowManager::show() {
  if (!m_window) return false;
  // Shows the window in the state the host gave it: QWindow::show() would also take a
  // maximised window back to its normal size.
  m_window->setVisible(true);
  return true;
}

bool QtWindowManager::focus() {
  if (!m_window) return false;
  m_window->requestActivate();
  return true;
}

bool QtWindowManager::isMaximized() const {
  return m_window && m_window->visibility() == QWindow::Maximized;
}

void QtWindowManager::setMaximized(bool maximized) {
  if (!m_window) return;
  if (maximized) {
    m_window->showMaximized();
  } else {
    m_window->showNormal();
  }
}

QRect QtWindowManager::bounds() const { return m_window ? m_window->geometry() : QRect(); }

}  // namespace zt::app
