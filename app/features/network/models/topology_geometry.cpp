#include "features/network/models/topology_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zt::app::network {

TopologyNodes topologyNodes(const QList<NetworkDeviceData>& devices) {
  TopologyNodes nodes;
  for (const auto& device : devices) {
    if (device.kind() == kRouterKind) {
      nodes.gateway = device;
      break;
    }
  }
  for (const auto& device : devices) {
    if (!nodes.gateway || !(device == *nodes.gateway)) nodes.peripherals.append(device);
  }
  return nodes;
}

TopologyGeometry topologyGeometry(QSizeF area, int peripheralCount) {
  constexpr double kTau = 2 * std::numbers::pi;
  TopologyGeometry geometry;
  const double shorter = std::min(area.width(), area.height());
  geometry.center = QPointF(area.width() / 2, area.height() / 2);
  geometry.radius = 0.35 * shorter;
  for (int i = 0; i < peripheralCount; ++i) {
    const double angle = kTau * i / peripheralCount - std::numbers::pi / 2;
    geometry.positions.append(geometry.center + QPointF(geometry.radius * std::cos(angle),
                                                        geometry.radius * std::sin(angle)));
  }
  const double ring = std::min(geometry.radius + 44, shorter / 2 - 2);
  if (ring > geometry.radius) {
    geometry.ringRadius = ring;
    geometry.ringDots = static_cast<int>(std::floor(kTau * ring / 8));
  }
  return geometry;
}

TopologyLabel topologyLabel(const QFontMetricsF& metrics, const QString& text, QPointF anchor,
                            double mapWidth, bool toLeft, bool centred) {
  const double room = centred  ? 2 * std::min(anchor.x(), mapWidth - anchor.x())
                      : toLeft ? anchor.x() - kTopologyLabelGap
                               : mapWidth - anchor.x() - kTopologyLabelGap;
  const double widest = std::max(0.0, std::min(kTopologyLabelWidth, std::floor(room)));
  TopologyLabel label;
  label.shown = metrics.elidedText(text, Qt::ElideRight, widest);
  const double width = metrics.horizontalAdvance(label.shown);
  const double height = metrics.height();
  QPointF topLeft;
  if (centred) {
    topLeft = QPointF(anchor.x() - width / 2, anchor.y());
  } else {
    const double x =
        toLeft ? anchor.x() - kTopologyLabelGap - width : anchor.x() + kTopologyLabelGap;
    topLeft = QPointF(x, anchor.y() - height / 2);
  }
  label.rect = QRectF(topLeft, QSizeF(width, height));
  return label;
}

}  // namespace zt::app::network
