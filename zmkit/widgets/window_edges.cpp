#include "widgets/window_edges.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

namespace zt::kit {

Qt::Edges resizeEdgesAt(QPointF point, QSizeF size, double border, double corner) {
  const double x = point.x();
  const double y = point.y();
  const double w = size.width();
  const double h = size.height();
  if (x < 0 || y < 0 || x >= w || y >= h) return {};
  const bool nearLeft = x < border;
  const bool nearRight = x >= w - border;
  const bool nearTop = y < border;
  const bool nearBottom = y >= h - border;
  if (!nearLeft && !nearRight && !nearTop && !nearBottom) return {};
  Qt::Edges edges;
  // On a side edge, the stretch next to a corner takes that corner; likewise on the top and
  // bottom edges.
  if (nearLeft || ((nearTop || nearBottom) && x < corner)) edges |= Qt::LeftEdge;
  if (nearRight || ((nearTop || nearBottom) && x >= w - corner)) edges |= Qt::RightEdge;
  if (nearTop || ((nearLeft || nearRight) && y < corner)) edges |= Qt::TopEdge;
  if (nearBottom || ((nearLeft || nearRight) && y >= h - corner)) edges |= Qt::BottomEdge;
  // A window narrower or lower than two borders resizes from one side only.
  if (edges.testFlags(Qt::LeftEdge | Qt::RightEdge)) edges &= ~Qt::Edges(Qt::RightEdge);
  if (edges.testFlags(Qt::TopEdge | Qt::BottomEdge)) edges &= ~Qt::Edges(Qt::BottomEdge);
  return edges;
}

Qt::CursorShape resizeCursorFor(Qt::Edges edges) {
  const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
  const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
  if (horizontal && vertical) {
    const bool falling =
        edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
    return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
  }
  if (horizontal) return Qt::SizeHorCursor;
  if (vertical) return Qt::SizeVerCursor;
  return Qt::ArrowCursor;
}

WindowEdgeResizer::WindowEdgeResizer(QWindow& window, Resize resize)
    : QObject(&window), m_window(window), m_resize(std::move(resize)) {
  // Ahead of every filter of the window's own: the popups' overlay takes the window's presses
  // while a popup is open and hands them to the scene itself.
  QCoreApplication::instance()->installEventFilter(this);
}

WindowEdgeResizer::~WindowEdgeResizer() {
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->removeEventFilter(this);
  }
  restoreShape();
}

bool WindowEdgeResizer::resizable() const {
  const QWindow::Visibility shown = m_window.visibility();
  return shown == QWindow::Windowed || shown == QWindow::AutomaticVisibility;
}

bool WindowEdgeResizer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &m_window) return false;
  switch (event->type()) {
    case QEvent::MouseMove: {
      auto* move = static_cast<QMouseEvent*>(event);
      // A drag that started inside goes on as it was, wherever it goes.
      if (move->buttons() != Qt::NoButton) return false;
      const Qt::Edges edges =
          resizable() ? resizeEdgesAt(move->position(), m_window.size()) : Qt::Edges();
      if (!edges) {
        restoreShape();
        return false;
      }
      showShape(edges);
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* press = static_cast<QMouseEvent*>(event);
      if (press->button() != Qt::LeftButton || !resizable()) return false;
      const Qt::Edges edges = resizeEdgesAt(press->position(), m_window.size());
      if (!edges) return false;
      if (event->type() == QEvent::MouseButtonPress) m_resize(m_window, edges);
      return true;
    }
    case QEvent::Leave:
      restoreShape();
      return false;
    default:
      return false;
  }
}

void WindowEdgeResizer::showShape(Qt::Edges edges) {
  if (!m_shaped) m_cursorBefore = m_window.cursor();
  m_shaped = true;
  m_window.setCursor(resizeCursorFor(edges));
}

void WindowEdgeResizer::restoreShape() {
  if (!m_shaped) return;
  m_shaped = false;
  // The shape the scene had given the pointer: the scene saw no move while it was over the
  // border, so it still counts on that shape.
  m_window.setCursor(m_cursorBefore);
}

}  // namespace zt::kit
