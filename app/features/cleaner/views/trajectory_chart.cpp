#include "features/cleaner/views/trajectory_chart.h"

#include <QPainter>
#include <QPainterPath>

#include "core/theme/chart_style.h"
#include "shared/utils/formatters.h"

namespace zt::app::cleaner {

TrajectoryChart::TrajectoryChart(QQuickItem* parent) : QQuickPaintedItem(parent) {
  connect(this, &TrajectoryChart::changed, this, [this] { update(); });
}

QString TrajectoryChart::axisLabel(double value) {
  return formatDecimal(value, value < 10 ? 1 : 0);
}

void TrajectoryChart::paint(QPainter* p) {
  const double left = kAxisWidth;
  const double plotWidth = std::max(1.0, width() - left);
  const double plotHeight = std::max(1.0, height() - 6);
  const double top = 3;
  const double xMax = m_xMax > 0 ? m_xMax : 1;
  const double yMax = m_yMax > 0 ? m_yMax : 1;
  auto at = [&](const QPointF& v) {
    return QPointF(left + v.x() / xMax * plotWidth, top + plotHeight - v.y() / yMax * plotHeight);
  };
  p->setRenderHint(QPainter::Antialiasing);

  QFont font(m_family);
  font.setPixelSize(10);
  p->setFont(font);
  for (double line : chart_style::gridLines(yMax)) {
    const double y = at(QPointF(0, line)).y();
    p->setPen(QPen(m_grid, 1));
    p->drawLine(QPointF(left, y), QPointF(left + plotWidth, y));
    p->setPen(m_label);
    p->drawText(QRectF(0, y - 7, left - 6, 14), Qt::AlignRight | Qt::AlignVCenter, axisLabel(line));
  }
  if (m_points.isEmpty()) return;

  QPainterPath line;
  line.moveTo(at(m_points.first()));
  for (qsizetype i = 1; i < m_points.size(); ++i) line.lineTo(at(m_points[i]));
  const QPointF last = at(m_points.last());
  QPainterPath fill = line;
  fill.lineTo(QPointF(last.x(), top + plotHeight));
  fill.lineTo(at(QPointF(m_points.first().x(), 0)));
  fill.closeSubpath();
  QColor wash = m_line;
  wash.setAlphaF(0.12f);
  p->fillPath(fill, wash);
  p->setPen(QPen(m_line, 1.5));
  p->setBrush(Qt::NoBrush);
  p->drawPath(line);
  p->setPen(Qt::NoPen);
  p->setBrush(m_line);
  p->drawEllipse(last, 3, 3);
}

}  // namespace zt::app::cleaner
