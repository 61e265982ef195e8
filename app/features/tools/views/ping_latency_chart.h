#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QStringList>

namespace zt::app::tools {

// The ping tool's latency chart: x 0 to span - 1, y 0 to `scaleTop`, the left labels in a
// reserved 44-pixel column, the grid, the replies as a line with a light fill and a dot on
// the newest, and each time-out as an 8-pixel square.
class PingLatencyChart : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QList<QPointF> replies MEMBER m_replies NOTIFY changed)
  Q_PROPERTY(QList<QPointF> timeouts MEMBER m_timeouts NOTIFY changed)
  Q_PROPERTY(double scaleTop MEMBER m_top NOTIFY changed)
  Q_PROPERTY(int span MEMBER m_span NOTIFY changed)
  Q_PROPERTY(QList<double> labelValues MEMBER m_labelValues NOTIFY changed)
  Q_PROPERTY(QStringList labelTexts MEMBER m_labelTexts NOTIFY changed)
  Q_PROPERTY(QColor lineColor MEMBER m_line NOTIFY changed)
  Q_PROPERTY(QColor markerColor MEMBER m_marker NOTIFY changed)
  Q_PROPERTY(QColor gridColor MEMBER m_grid NOTIFY changed)
  Q_PROPERTY(QColor labelColor MEMBER m_label NOTIFY changed)
  Q_PROPERTY(QFont labelFont MEMBER m_font NOTIFY changed)

 public:
  static constexpr double kLabelWidth = 44;

  explicit PingLatencyChart(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;
  // The x position nearest to a point of the item, or -1 outside the plot.
  Q_INVOKABLE int indexAt(double x) const;
  Q_INVOKABLE double xOf(int index) const;

 signals:
  void changed();

 private:
  double yOf(double value) const;

  QList<QPointF> m_replies;
  QList<QPointF> m_timeouts;
  double m_top = 2;
  int m_span = 50;
  QList<double> m_labelValues;
  QStringList m_labelTexts;
  QColor m_line;
  QColor m_marker;
  QColor m_grid;
  QColor m_label;
  QFont m_font;
};

}  // namespace zt::app::tools
