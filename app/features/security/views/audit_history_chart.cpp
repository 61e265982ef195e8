#include "features/security/views/audit_history_chart.h"

#include <QPainter>
#include <QPainterPath>

#include "core/theme/chart_style.h"

namespace zt::app::security {

namespace {
constexpr double kMaxScore = 100;
constexpr double kDot = 2.5;
}  // namespace

AuditHistoryChart::AuditHistoryChart(QQuickItem* parent) : QQuickPaintedItem(parent) {
  connect(this, &AuditHistoryChart::changed, this, [this] { update(); });
}

void AuditHistoryChart::paint(QPainter* p) {
  const double inset = kDot + 1;
  const double w = std::max(1.0, width() - 2 * inset);
  const double h = std::max(1.0, height() - 2 * inset);
  const double xMax = m_points.size() > 1 ? m_points.last().x() : 1;
  auto at = [&](const QPointF& v) {
    return QPointF(inset + v.x() / xMax * w, inset + h - v.y() / kMaxScore * h);
  };
  p->setRenderHint(QPainter::Antialiasing);
  p->setPen(QPen(m_grid, 1));
  for (double line : chart_style::gridLines(kMaxScore)) {
    const double y = inset + h - line / kMaxScore * h;
    p->drawLine(QPointF(inset, y), QPointF(inset + w, y));
  }
  if (m_points.size() < 2) return;
  QPainterPath path(at(m_points.first()));
  for (qsizetype i = 1; i < m_points.size(); ++i) path.lineTo(at(m_points[i]));
  QPainterPath area = path;
  area.lineTo(at({m_points.last().x(), 0}));
  area.lineTo(at({m_points.first().x(), 0}));
  area.closeSubpath();
  QColor fill = m_line;
  fill.setAlphaF(0.12f);
  p->fillPath(area, fill);
  p->setPen(QPen(m_line, 1.5));
  p->drawPath(path);
  p->setBrush(m_line);
  p->setPen(Qt::NoPen);
  for (const QPointF& point : m_points) p->drawEllipse(at(point), kDot, kDot);
}

}  // namespace zt::app::security
