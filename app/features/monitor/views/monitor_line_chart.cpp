#include "features/monitor/views/monitor_line_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/theme/chart_style.h"

namespace zt::app::monitor {
namespace {

constexpr double kInset = 4;  // room for the dot and the line's width

}  // namespace

MonitorLineChart::MonitorLineChart(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  m_glide.setInterval(kGlideStepMs);
  connect(&m_glide, &QTimer::timeout, this, &MonitorLineChart::glideStep);
  connect(this, &MonitorLineChart::changed, this, [this] { update(); });
}

void MonitorLineChart::setValues(const QList<double>& values) {
  if (values == m_values) return;
  m_glide.stop();
  m_from = m_values;
  m_values = values;
  m_progress = 1;
  if (m_animated && !m_from.isEmpty() && isVisible()) {
    m_progress = 0;
    m_glideClock.start();
    m_glide.start();
  }
  emit changed();
}

// Progress follows the clock, so a late step lands where the glide should be by then.
void MonitorLineChart::glideStep() {
  m_progress = std::min(1.0, static_cast<double>(m_glideClock.elapsed()) / kGlideMs);
  if (m_progress >= 1) m_glide.stop();
  update();
}

double MonitorLineChart::heightAt(qsizetype index) const {
  const double target = m_values[index];
  if (m_progress >= 1 || index >= m_from.size()) return target;
  return m_from[index] + (target - m_from[index]) * m_progress;
}

double MonitorLineChart::xOf(int index) const {
  const double plot = std::max(1.0, width() - 2 * kInset);
  const double last = std::max(1, m_span - 1);
  return kInset + index / last * plot;
}

int MonitorLineChart::indexAt(double x) const {
  if (m_values.isEmpty()) return -1;
  const double plot = std::max(1.0, width() - 2 * kInset);
  const double last = std::max(1, m_span - 1);
  const auto nearest = static_cast<int>(std::lround((x - kInset) / plot * last));
  return std::clamp(nearest, 0, static_cast<int>(m_values.size()) - 1);
}

void MonitorLineChart::paint(QPainter* p) {
  const double top = m_top > 0 ? m_top : 1;
  const double plotHeight = std::max(1.0, height() - 2 * kInset);
  auto yOf = [&](double value) {
    return kInset + plotHeight - std::clamp(value / top, 0.0, 1.0) * plotHeight;
  };
  p->setRenderHint(QPainter::Antialiasing);
  QColor grid = m_grid;
  grid.setAlphaF(grid.alphaF() * 0.5f);
  p->setPen(QPen(grid, 1));
  for (double line : chart_style::gridLines(top)) {
    const double y = yOf(line);
    p->drawLine(QPointF(kInset, y), QPointF(width() - kInset, y));
  }
  if (m_values.isEmpty()) return;

  QPainterPath line;
  line.moveTo(xOf(0), yOf(heightAt(0)));
  for (qsizetype i = 1; i < m_values.size(); ++i) {
    line.lineTo(xOf(static_cast<int>(i)), yOf(heightAt(i)));
  }
  const QPointF last(xOf(static_cast<int>(m_values.size() - 1)),
                     yOf(heightAt(m_values.size() - 1)));
  QPainterPath fill = line;
  fill.lineTo(last.x(), kInset + plotHeight);
  fill.lineTo(xOf(0), kInset + plotHeight);
  fill.closeSubpath();
  QColor wash = m_line;
  wash.setAlphaF(0.12f);
  p->fillPath(fill, wash);
  p->setPen(QPen(m_line, 1.5));
  p->setBrush(Qt::NoBrush);
  p->drawPath(line);
  if (m_dot || m_values.size() == 1) {
    p->setPen(Qt::NoPen);
    p->setBrush(m_line);
    p->drawEllipse(last, m_dot ? 3 : 1.5, m_dot ? 3 : 1.5);
  }
}

}  // namespace zt::app::monitor
