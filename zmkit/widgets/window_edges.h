#pragma once

#include <QCursor>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <functional>

class QWindow;

namespace zt::kit {

// How far in from the window's edge a press resizes the window, and how far along an edge
// from a corner it resizes from that corner.
inline constexpr double kResizeBorder = 5;
inline constexpr double kResizeCorner = 16;

// The edges a press at `point` (window coordinates) drags in a window of `size`: none
// inside the border or outside the window.
Qt::Edges resizeEdgesAt(QPointF point, QSizeF size, double border = kResizeBorder,
                        double corner = kResizeCorner);
// The pointer shape over the border of those edges.
Qt::CursorShape resizeCursorFor(Qt::Edges edges);

// The resizing border of a window drawn without the manager's decorations: over it the
// pointer takes the resize shape and a left press hands the resize to the window manager
// (`resize`, which answers whether the manager took it). A maximised or full-screen window
// has no border. The border lies inside the window, over the outermost pixels of its content,
// which then see neither the hover nor the press.
class WindowEdgeResizer : public QObject {
 public:
  using Resize = std::function<bool(QWindow&, Qt::Edges)>;
  WindowEdgeResizer(QWindow& window, Resize resize);
  ~WindowEdgeResizer() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool resizable() const;
  void showShape(Qt::Edges edges);
  void restoreShape();

  QWindow& m_window;
  Resize m_resize;
  bool m_shaped = false;
  QCursor m_cursorBefore;
};

}  // namespace zt::kit
