#include "features/tools/views/speed_history_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zt::app::tools {
namespace {

constexpr double kLeft = 40;
constexpr double kBottom = 20;
constexpr double kTopInset = 6;
constexpr double kBar = 12;

// A bar with its top corners rounded: the rounded rectangle united with a square-cornered
// lower part (filled together as one path, the overlap would cancel under the odd-even rule).
QPainterPath roundedTop(const QRectF& bar) {
  const double r = std::min(3.0, bar.height() / 2);
  QPainterPath rounded;
  rounded.addRoundedRect(bar, r, r);
  QPainterPath lower;
  lower.addRect(bar.adjusted(0, r, 0, 0));
  return rounded.united(lower);
}

}  // namespace

SpeedHistoryChart::SpeedHistoryChart(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(this, &SpeedHistoryChart::changed, this, [this] { update(); });
}

double SpeedHistoryChart::yOf(double value) const {
  const double plot = std::max(1.0, height() - kBottom - kTopInset);
  return kTopInset + plot - std::clamp(value / std::max(m_top, 1e-9), 0.0, 1.0) * plot;
}

QRectF SpeedHistoryChart::barBounds(int bar) const { return barRect(bar / 2, bar % 2); }

QRectF SpeedHistoryChart::barRect(int group, int which) const {
  const double slot = (width() - kLeft) / std::max<qsizetype>(1, m_downloads.size());
  const double centre = kLeft + slot * (group + 0.5);
  const double value = which == 0 ? m_downloads.value(group) : m_uploads.value(group);
  const double left = which == 0 ? centre - kBar - 1 : centre + 1;
  return QRectF(QPointF(left, yOf(value)), QPointF(left + kBar, yOf(0)));
}

int SpeedHistoryChart::barAt(double x, double y) const {
  for (int group = 0; group < m_downloads.size(); ++group) {
    for (int which = 0; which < 2; ++which) {
      const QRectF bar = barRect(group, which);
      if (x >= bar.left() && x <= bar.right() && y <= bar.bottom() && y >= bar.top() - 4) {
        return group * 2 + which;
      }
    }
  }
  return -1;
}

void SpeedHistoryChart::paint(QPainter* p) {
  p->setRenderHint(QPainter::Antialiasing);
  QColor grid = m_grid;
  grid.setAlphaF(grid.alphaF() * 0.5f);
  p->setFont(m_font);
  for (qsizetype i = 0; i < m_labelValues.size() && i < m_labelTexts.size(); ++i) {
    const double y = yOf(m_labelValues[i]);
    p->setPen(QPen(grid, 1));
    p->drawLine(QPointF(kLeft, y), QPointF(width(), y));
    p->setPen(m_label);
    p->drawText(QRectF(0, y - 8, kLeft - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                m_labelTexts[i]);
  }
  for (int group = 0; group < m_downloads.size(); ++group) {
    for (int which = 0; which < 2; ++which) {
      const QRectF bar = barRect(group, which);
      if (bar.height() > 0) {
        p->fillPath(roundedTop(bar), which == 0 ? m_download : m_upload);
      }
    }
    p->setPen(m_label);
    const QRectF slot(barRect(group, 0).left() - 10, height() - kBottom + 2, 2 * kBar + 22,
                      kBottom - 2);
    p->drawText(slot, Qt::AlignHCenter | Qt::AlignVCenter, m_groupLabels.value(group));
  }
}

}  // namespace zt::app::tools
