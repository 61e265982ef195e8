#include "widgets/window_frame.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

#include "widgets/window_edges.h"

namespace zt::kit {

WindowFrame* WindowFrame::instance() {
  static auto* frame = new WindowFrame();
  return frame;
}

WindowFrame* WindowFrame::create(QQmlEngine*, QJSEngine*) {
  QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
  return instance();
}

void WindowFrame::frame(QWindow& window, bool own) {
  m_window = &window;
  window.setFlag(Qt::FramelessWindowHint, own);
  if (own && !m_edges) {
    m_edges = new WindowEdgeResizer(
        window, [this](QWindow& resized, Qt::Edges edges) { return startResize(resized, edges); });
  } else if (!own && m_edges) {
    delete m_edges;
  }
  setOwnFrame(own);
}

bool WindowFrame::startMove(QQuickItem* item) {
  QQuickWindow* window = item ? item->window() : nullptr;
  if (!window) return false;
  if (window->startSystemMove()) return true;
  keepManagersDecorations(*window);
  return false;
}

bool WindowFrame::startResize(QWindow& window, Qt::Edges edges) {
  if (window.startSystemResize(edges)) return true;
  keepManagersDecorations(window);
  return false;
}

void WindowFrame::toggleMaximized(QQuickItem* item) {
  QQuickWindow* window = item ? item->window() : nullptr;
  if (!window) return;
  if (window->visibility() == QWindow::Maximized) {
    window->showNormal();
  } else {
    window->showMaximized();
  }
}

void WindowFrame::minimize(QQuickItem* item) {
  if (QQuickWindow* window = item ? item->window() : nullptr) window->showMinimized();
}

void WindowFrame::close(QQuickItem* item) {
  if (QQuickWindow* window = item ? item->window() : nullptr) window->close();
}

void WindowFrame::trackTitleBar(QQuickItem* bar) {
  if (!bar || m_titleBars.contains(bar)) return;
  m_titleBars << bar;
  connect(bar, &QQuickItem::visibleChanged, this, &WindowFrame::measureTitleBars);
  connect(bar, &QQuickItem::heightChanged, this, &WindowFrame::measureTitleBars);
  connect(bar, &QQuickItem::windowChanged, this, &WindowFrame::measureTitleBars);
  connect(bar, &QObject::destroyed, this, [this] {
    m_titleBars.removeAll(nullptr);
    measureTitleBars();
  });
  measureTitleBars();
}

QList<QQuickItem*> WindowFrame::shownTitleBars() const {
  QList<QQuickItem*> shown;
  for (const QPointer<QQuickItem>& bar : m_titleBars) {
    if (bar && bar->isVisible() && bar->window() && bar->height() > 0) shown << bar.data();
  }
  return shown;
}

void WindowFrame::measureTitleBars() {
  qreal bottom = 0;
  for (QQuickItem* bar : shownTitleBars()) {
    bottom = std::max(bottom, bar->mapToScene(QPointF(0, bar->height())).y());
  }
  if (qFuzzyCompare(bottom + 1, m_titleBarBottom + 1)) return;
  m_titleBarBottom = bottom;
  emit titleBarBottomChanged();
}

void WindowFrame::keepManagersDecorations(QWindow& window) {
  // Only the window drawn without decorations takes them back; any other window (a view of
  // the tests) never had them off.
  if (&window != m_window || !m_ownFrame) return;
  frame(window, false);
}

void WindowFrame::setOwnFrame(bool own) {
  if (m_ownFrame == own) return;
  m_ownFrame = own;
  emit ownFrameChanged();
}

void WindowFrame::resetForTest() {
  delete m_edges;
  m_window = nullptr;
  setOwnFrame(true);
}

}  // namespace zt::kit
