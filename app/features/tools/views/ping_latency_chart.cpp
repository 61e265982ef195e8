#include "features/tools/views/ping_latency_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/theme/chart_style.h"

namespace zt::app::tools {
namespace {

constexpr double kInset = 6;  // room for the markers and the dot

}  // namespace

PingLatencyChart::PingLatencyChart(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(this, &PingLatencyChart::changed, this, [this] { update(); });
}

double PingLatencyChart::xOf(int index) const {
  const double plot = std::max(1.0, width() - kLabelWidth - 2 * kInset);
  return kLabelWidth + kInset + index / double(std::max(1, m_span - 1)) * plot;
}

double PingLatencyChart::yOf(double value) const {
  const double top = m_top > 0 ? m_top : 1;
  const double plot = std::max(1.0, height() - 2 * kInset);
  return kInset + plot - std::clamp(value / top, 0.0, 1.0) * plot;
}

int PingLatencyChart::indexAt(double x) const {
  if (x < kLabelWidth) return -1;
  const double plot = std::max(1.0, width() - kLabelWidth - 2 * kInset);
  const double position = (x - kLabelWidth - kInset) / plot * std::max(1, m_span - 1);
  return std::clamp(int(std::lround(position)), 0, m_span - 1);
}

void PingLatencyChart::paint(QPainter* p) {
  p->setRenderHint(QPainter::Antialiasing);
  QColor grid = m_grid;
  grid.setAlphaF(grid.alphaF() * 0.5f);
  p->setPen(QPen(grid, 1));
  for (double line : chart_style::gridLines(m_top)) {
    p->drawLine(QPointF(kLabelWidth, yOf(line)), QPointF(width() - kInset, yOf(line)));
  }
  p->setFont(m_font);
  p->setPen(m_label);
  for (qsizetype i = 0; i < m_labelValues.size() && i < m_labelTexts.size(); ++i) {
    const QRectF box(0, yOf(m_labelValues[i]) - 8, kLabelWidth - 6, 16);
    p->drawText(box, Qt::AlignRight | Qt::AlignVCenter, m_labelTexts[i]);
  }

  if (!m_replies.isEmpty()) {
    QPainterPath line;
    line.moveTo(xOf(int(m_replies[0].x())), yOf(m_replies[0].y()));
    for (qsizetype i = 1; i < m_replies.size(); ++i) {
      line.lineTo(xOf(int(m_replies[i].x())), yOf(m_replies[i].y()));
    }
    QPainterPath area = line;
    area.lineTo(xOf(int(m_replies.last().x())), yOf(0));
    area.lineTo(xOf(int(m_replies.first().x())), yOf(0));
    area.closeSubpath();
    QColor fill = m_line;
    fill.setAlphaF(0.12f);
    p->fillPath(area, fill);
    p->strokePath(line, QPen(m_line, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->setPen(Qt::NoPen);
    p->setBrush(m_line);
    const QPointF last(xOf(int(m_replies.last().x())), yOf(m_replies.last().y()));
    p->drawEllipse(last, 3.5, 3.5);
  }
  p->setPen(Qt::NoPen);
  p->setBrush(m_marker);
  for (const QPointF& mark : m_timeouts) {
    p->drawRect(QRectF(xOf(int(mark.x())) - 4, yOf(mark.y()) - 4, 8, 8));
  }
}

}  // namespace zt::app::tools
