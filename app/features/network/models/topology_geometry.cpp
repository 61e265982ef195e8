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

}  // namespace zt::app::network
