#pragma once

#include <QFontMetricsF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

#include "bridge/records.h"

namespace zt::app::network {

// The devices of the map: the first router in the centre, every other device on the ring
// (an exact duplicate of the router record is dropped; further routers stay on the ring).
struct TopologyNodes {
  std::optional<NetworkDeviceData> gateway;
  QList<NetworkDeviceData> peripherals;
};
TopologyNodes topologyNodes(const QList<NetworkDeviceData>& devices);

inline constexpr quint8 kRouterKind = 1;

// Where the map draws: the centre, the orbit's radius, the positions of the peripherals
// (the first straight above the centre, the others clockwise at equal angles) and the
// dotted outer ring (radius 0 and no dots when it does not fit outside the orbit).
struct TopologyGeometry {
  QPointF center;
  double radius = 0;
  QList<QPointF> positions;
  double ringRadius = 0;
  int ringDots = 0;
};
TopologyGeometry topologyGeometry(QSizeF area, int peripheralCount);

// A label of the map: a device's name beside its node (right of it, or ending left of it,
// centred on its height) or centred below a point, cut only at its end with "…" where it
// would be wider than `widest` or reach past either edge of a map `mapWidth` wide, so a cut
// label never reads as another address.
struct TopologyLabel {
  QString shown;
  QRectF rect;
};
inline constexpr double kTopologyLabelGap = 12;
inline constexpr double kTopologyLabelWidth = 160;
TopologyLabel topologyLabel(const QFontMetricsF& metrics, const QString& text, QPointF anchor,
                            double mapWidth, bool toLeft, bool centred);

}  // namespace zt::app::network
