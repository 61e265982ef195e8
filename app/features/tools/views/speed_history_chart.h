#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QFont>
#include <QList>
#include <QQuickPaintedItem>
#include <QStringList>

namespace zt::app::tools {

// The speed history as groups of two bars (download, upload), 12 pixels wide with rounded
// tops, on a scale of 0 to `scaleTop` with whole-number labels on the left, "#n" below and
// horizontal grid lines only.
class SpeedHistoryChart : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QList<double> downloads MEMBER m_downloads NOTIFY changed)
  Q_PROPERTY(QList<double> uploads MEMBER m_uploads NOTIFY changed)
  Q_PROPERTY(double scaleTop MEMBER m_top NOTIFY changed)
  Q_PROPERTY(QList<double> labelValues MEMBER m_labelValues NOTIFY changed)
  Q_PROPERTY(QStringList labelTexts MEMBER m_labelTexts NOTIFY changed)
  Q_PROPERTY(QStringList groupLabels MEMBER m_groupLabels NOTIFY changed)
  Q_PROPERTY(QColor downloadColor MEMBER m_download NOTIFY changed)
  Q_PROPERTY(QColor uploadColor MEMBER m_upload NOTIFY changed)
  Q_PROPERTY(QColor gridColor MEMBER m_grid NOTIFY changed)
  Q_PROPERTY(QColor labelColor MEMBER m_label NOTIFY changed)
  Q_PROPERTY(QFont labelFont MEMBER m_font NOTIFY changed)

 public:
  explicit SpeedHistoryChart(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;
  // The bar under a point: 2 × group, plus 1 for the upload bar; -1 for none.
  Q_INVOKABLE int barAt(double x, double y) const;
  // Where a bar (numbered as barAt numbers them) is drawn, in the chart's coordinates.
  Q_INVOKABLE QRectF barBounds(int bar) const;

 signals:
  void changed();

 private:
  QRectF barRect(int group, int which) const;
  double yOf(double value) const;

  QList<double> m_downloads;
  QList<double> m_uploads;
  double m_top = 1.2;
  QList<double> m_labelValues;
  QStringList m_labelTexts;
  QStringList m_groupLabels;
  QColor m_download;
  QColor m_upload;
  QColor m_grid;
  QColor m_label;
  QFont m_font;
};

}  // namespace zt::app::tools
