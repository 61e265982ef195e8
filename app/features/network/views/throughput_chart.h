#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>

namespace zt::app::network {

// The overview's traffic chart: the download rates as a solid line with a dot on the
// newest point, the upload rates dashed, both over 0 to `rangeTop` with the chart grid.
// Positions run from 0 to the last download point; no animation.
class ThroughputChart : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QList<double> inValues MEMBER m_in NOTIFY changed)
  Q_PROPERTY(QList<double> outValues MEMBER m_out NOTIFY changed)
  Q_PROPERTY(double rangeTop MEMBER m_top NOTIFY changed)
  Q_PROPERTY(QColor inColor MEMBER m_inColor NOTIFY changed)
  Q_PROPERTY(QColor outColor MEMBER m_outColor NOTIFY changed)
  Q_PROPERTY(QColor gridColor MEMBER m_grid NOTIFY changed)

 public:
  explicit ThroughputChart(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;

 signals:
  void changed();

 private:
  QList<double> m_in;
  QList<double> m_out;
  double m_top = 1;
  QColor m_inColor;
  QColor m_outColor;
  QColor m_grid;
};

}  // namespace zt::app::network
