#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>

namespace zt::app::cleaner {

// The found-over-time line of the junk scan: points from (0, 0) up to `xMax` and `yMax`,
// the shared grid with labels on the left axis only, the primary line with a light fill
// below and a dot on the last point. Not interactive, not animated.
class TrajectoryChart : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  // The points, x in seconds, y in the chart's unit.
  Q_PROPERTY(QList<QPointF> points MEMBER m_points NOTIFY changed)
  Q_PROPERTY(double xMax MEMBER m_xMax NOTIFY changed)
  Q_PROPERTY(double yMax MEMBER m_yMax NOTIFY changed)
  Q_PROPERTY(QColor lineColor MEMBER m_line NOTIFY changed)
  Q_PROPERTY(QColor gridColor MEMBER m_grid NOTIFY changed)
  Q_PROPERTY(QColor labelColor MEMBER m_label NOTIFY changed)
  Q_PROPERTY(QString labelFamily MEMBER m_family NOTIFY changed)

 public:
  static constexpr double kAxisWidth = 40;

  explicit TrajectoryChart(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;

  // A left-axis label: one decimal below 10, none from 10 up.
  static QString axisLabel(double value);

 signals:
  void changed();

 private:
  QList<QPointF> m_points;
  double m_xMax = 1;
  double m_yMax = 1;
  QColor m_line, m_grid, m_label;
  QString m_family;
};

}  // namespace zt::app::cleaner
