#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QQuickPaintedItem>
#include <QTimer>

namespace zt::app::monitor {

// A history line: values at positions 0 and on across `span` positions, range 0 to `rangeTop`,
// grid lines every quarter strictly inside the range, the line 1.5 wide with a light fill
// below and, when asked, a dot on the newest value. With `animated` a change of values
// glides over 200 ms, linearly, from the old heights to the new, in steps of 50 ms: a chart
// that changes every few seconds draws four frames for it, not a dozen at the display's rate.
class MonitorLineChart : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QList<double> values READ values WRITE setValues NOTIFY changed)
  Q_PROPERTY(int span MEMBER m_span NOTIFY changed)
  Q_PROPERTY(double rangeTop MEMBER m_top NOTIFY changed)
  Q_PROPERTY(QColor lineColor MEMBER m_line NOTIFY changed)
  Q_PROPERTY(QColor gridColor MEMBER m_grid NOTIFY changed)
  Q_PROPERTY(bool dotOnLast MEMBER m_dot NOTIFY changed)
  Q_PROPERTY(bool animated MEMBER m_animated NOTIFY changed)

 public:
  static constexpr int kGlideMs = 200;
  static constexpr int kGlideStepMs = 50;

  explicit MonitorLineChart(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;

  QList<double> values() const { return m_values; }
  void setValues(const QList<double>& values);
  // The position nearest to x, or -1 without values.
  Q_INVOKABLE int indexAt(double x) const;
  // The horizontal place of a position, for a tooltip.
  Q_INVOKABLE double xOf(int index) const;

 signals:
  void changed();

 private:
  double heightAt(qsizetype index) const;
  void glideStep();

  QList<double> m_values;
  QList<double> m_from;
  double m_progress = 1;
  QTimer m_glide;
  QElapsedTimer m_glideClock;
  int m_span = 60;
  double m_top = 100;
  QColor m_line;
  QColor m_grid;
  bool m_dot = false;
  bool m_animated = false;
};

}  // namespace zt::app::monitor
