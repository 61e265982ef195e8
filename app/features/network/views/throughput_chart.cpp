#include "features/network/views/throughput_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "core/theme/chart_style.h"

namespace zt::app::network {
namespace {

constexpr double kInset = 4;  // room for the dot and the lines' width

}  // namespace

ThroughputChart::ThroughputChart(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(this, &ThroughputChart::changed, this, [this] { update(); });
}

void ThroughputChart::paint(QPainter* p) {
  const double top = m_top > 0 ? m_top : 1;
  const double plotWidth = std::max(1.0, width() - 2 * kInset);
  const double plotHeight = std::max(1.0, height() - 2 * kInset);
  const double lastIndex = std::max<qsizetype>(1, m_in.size() - 1);
  const auto pointOf = [&](qsizetype index, double value) {
    return QPointF(kInset + index / lastIndex * plotWidth,
                   kInset + plotHeight - std::clamp(value / top, 0.0, 1.0) * plotHeight);
  };
  p->setRenderHint(QPainter::Antialiasing);
  QColor grid = m_grid;
  grid.setAlphaF(grid.alphaF() * 0.5f);
  p->setPen(QPen(grid, 1));
  for (double line : chart_style::gridLines(top)) {
    const double y = pointOf(0, line).y();
    p->drawLine(QPointF(kInset, y), QPointF(width() - kInset, y));
  }
  const auto drawSeries = [&](const QList<double>& values, const QColor& colour,
                              Qt::PenStyle style) {
    if (values.isEmpty()) return;
    QPainterPath path;
    path.moveTo(pointOf(0, values.first()));
    for (qsizetype i = 1; i < values.size(); ++i) path.lineTo(pointOf(i, values.at(i)));
    QPen pen(colour, 1.5);
    pen.setStyle(style);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    p->drawPath(path);
  };
  drawSeries(m_out, m_outColor, Qt::DashLine);
  drawSeries(m_in, m_inColor, Qt::SolidLine);
  if (!m_in.isEmpty()) {
    p->setPen(Qt::NoPen);
    p->setBrush(m_inColor);
    p->drawEllipse(pointOf(m_in.size() - 1, m_in.last()), 3, 3);
  }
}

}  // namespace zt::app::network
