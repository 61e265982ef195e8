#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>

namespace zt::app::security {

// The scores of the last audits as a line: x from 0 to the last position, y from 0 to 100,
// the shared grid of four bands, the primary line with dots and a light fill below. Not
// interactive, not animated.
class AuditHistoryChart : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  // The points: x the position, y the score.
  Q_PROPERTY(QList<QPointF> points MEMBER m_points NOTIFY changed)
  Q_PROPERTY(QColor lineColor MEMBER m_line NOTIFY changed)
  Q_PROPERTY(QColor gridColor MEMBER m_grid NOTIFY changed)

 public:
  explicit AuditHistoryChart(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;

 signals:
  void changed();

 private:
  QList<QPointF> m_points;
  QColor m_line;
  QColor m_grid;
};

}  // namespace zt::app::security
