#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QSizeF>

namespace zt::kit {

// Size of a `ZmDialog`: the size the user last dragged to (starting at the initial size),
// drawn clamped to [minimum, window - 80] so the dialog shrinks with the window and grows
// back. Resizing changes the stored size, clamped the same way.
class DialogSizing : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double initialWidth READ initialWidth WRITE setInitialWidth NOTIFY changed)
  Q_PROPERTY(double initialHeight READ initialHeight WRITE setInitialHeight NOTIFY changed)
  Q_PROPERTY(double minWidth READ minWidth WRITE setMinWidth NOTIFY changed)
  Q_PROPERTY(double minHeight READ minHeight WRITE setMinHeight NOTIFY changed)
  Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY changed)
  Q_PROPERTY(double windowHeight READ windowHeight WRITE setWindowHeight NOTIFY changed)
  // The size drawn now.
  Q_PROPERTY(double shownWidth READ shownWidth NOTIFY changed)
  Q_PROPERTY(double shownHeight READ shownHeight NOTIFY changed)

 public:
  static constexpr double kWindowMargin = 80;

  explicit DialogSizing(QObject* parent = nullptr) : QObject(parent) {}

  // Clamps `value` to [min, max]; when the window leaves less than the minimum, the window
  // wins so the dialog never overflows it.
  static double clampToWindow(double value, double min, double window);

  double initialWidth() const { return m_initial.width(); }
  void setInitialWidth(double w);
  double initialHeight() const { return m_initial.height(); }
  void setInitialHeight(double h);
  double minWidth() const { return m_minWidth; }
  void setMinWidth(double w);
  double minHeight() const { return m_minHeight; }
  void setMinHeight(double h);
  double windowWidth() const { return m_window.width(); }
  void setWindowWidth(double w);
  double windowHeight() const { return m_window.height(); }
  void setWindowHeight(double h);

  double shownWidth() const;
  double shownHeight() const;

  // A drag of one handle ("right", "left", "bottom", "top", "bottomRight", "bottomLeft",
  // "topRight", "topLeft") by (dx, dy).
  Q_INVOKABLE void dragHandle(const QString& handle, double dx, double dy);
  // Adds the changes to the stored size and clamps it.
  Q_INVOKABLE void resizeBy(double dw, double dh);

 signals:
  void changed();

 private:
  QSizeF m_initial;
  QSizeF m_current;
  bool m_resized = false;
  double m_minWidth = 0;
  double m_minHeight = 0;
  QSizeF m_window{1e9, 1e9};
};

}  // namespace zt::kit
