#include "features/network/views/network_topology_item.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "features/network/models/topology_geometry.h"

namespace zt::app::network {
NetworkTopologyItem::NetworkTopologyItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(this, &NetworkTopologyItem::changed, this, [this] {
    update();
    emit geometryUpdated();
  });
}

void NetworkTopologyItem::geometryChange(const QRectF& next, const QRectF& old) {
  QQuickPaintedItem::geometryChange(next, old);
  emit geometryUpdated();
}

QPointF NetworkTopologyItem::center() const {
  return topologyGeometry(size(), static_cast<int>(m_peripherals.size())).center;
}

QList<QPointF> NetworkTopologyItem::positions() const {
  return topologyGeometry(size(), static_cast<int>(m_peripherals.size())).positions;
}

void NetworkTopologyItem::paint(QPainter* painter) {
  const auto geometry = topologyGeometry(size(), static_cast<int>(m_peripherals.size()));
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(m_line, 1));
  painter->setBrush(Qt::NoBrush);
  painter->drawEllipse(geometry.center, geometry.radius, geometry.radius);
  if (geometry.ringDots > 0) {
    const double b = geometry.ringRadius;
    const QRectF ring(geometry.center - QPointF(b, b), QSizeF(2 * b, 2 * b));
    for (int j = 0; j < geometry.ringDots; ++j) {
      const double start = 2 * M_PI * j / geometry.ringDots;
      const double sweep = 2 / b;
      // Qt's angles run counter-clockwise in sixteenths of a degree.
      painter->drawArc(ring, static_cast<int>(-start * 180 / M_PI * 16),
                       static_cast<int>(-sweep * 180 / M_PI * 16) - 1);
    }
  }
  for (int i = 0; i < geometry.positions.size(); ++i) {
    const bool lit = i == m_hovered || i == m_selected;
    painter->setPen(QPen(lit ? m_accent : m_line, lit ? 1.5 : 1));
    painter->drawLine(geometry.center, geometry.positions[i]);
  }
  for (int i = 0; i < geometry.positions.size(); ++i)
    drawDevice(painter, m_peripherals[i], geometry.positions[i], i == m_hovered, i == m_selected,
               geometry.center);
  if (m_hasGateway) drawRouter(painter, geometry.center);
}

void NetworkTopologyItem::drawDevice(QPainter* painter, const DeviceCardView& device, QPointF at,
                                     bool hovered, bool selected, QPointF center) const {
  const double a = hovered ? 7.5 : 6;
  painter->setPen(QPen(m_foreground, 1.5));
  painter->setBrush(m_fill);
  painter->drawEllipse(at, a, a);
  if (device.online) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_foreground);
    painter->drawEllipse(at, 2.5, 2.5);
  }
  if (selected) {
    painter->setPen(QPen(m_accent, 1.5));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(at, a + 4, a + 4);
  }
  const bool toLeft = at.x() < center.x() - 1e-9;
  drawText(painter, device.name, at, toLeft, false, false, m_foreground, 11);
  if (hovered && !device.mac.isEmpty()) {
    // The address's top sits at the bottom of the name.
    QFont nameFont(m_font);
    nameFont.setPixelSize(11);
    QFont macFont(m_font);
    macFont.setPixelSize(10);
    const double below = QFontMetricsF(nameFont).height() / 2 + QFontMetricsF(macFont).height() / 2;
    drawText(painter, device.mac, at + QPointF(0, below), toLeft, false, false, m_secondary, 10);
  }
}

void NetworkTopologyItem::drawRouter(QPainter* painter, QPointF center) const {
  const bool hovered = m_hovered == -1;
  const double s = hovered ? 25 : 22;
  painter->setPen(Qt::NoPen);
  painter->setBrush(m_foreground);
  painter->drawRoundedRect(QRectF(center - QPointF(s / 2, s / 2), QSizeF(s, s)), 2, 2);
  if (!m_gateway.online) {
    const double inner = s - 6;
    painter->setBrush(m_fill);
    painter->drawRoundedRect(QRectF(center - QPointF(inner / 2, inner / 2), QSizeF(inner, inner)),
                             1, 1);
  }
  if (m_selected == -1) {
    const double r = s * 0.71 + 4;
    painter->setPen(QPen(m_accent, 1.5));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(center, r, r);
  }
  drawText(painter, m_gateway.name, center + QPointF(0, 19), false, true, true, m_foreground, 11);
}

// One line of monospaced text beside a node or below a point, cut at its end where it has no
// room (topologyLabel).
void NetworkTopologyItem::drawText(QPainter* painter, const QString& text, QPointF anchor,
                                   bool toLeft, bool centred, bool bold, const QColor& colour,
                                   int size) const {
  QFont font(m_font);
  font.setPixelSize(size);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  const TopologyLabel label =
      topologyLabel(QFontMetricsF(font), text, anchor, width(), toLeft, centred);
  painter->setFont(font);
  painter->setPen(colour);
  painter->drawText(label.rect.adjusted(0, 0, 1, 0), Qt::AlignLeft | Qt::AlignTop, label.shown);
}

}  // namespace zt::app::network
