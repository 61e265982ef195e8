#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <vector>

#include "zt_bridge/app_records.h"

namespace zt::app::files {

// One laid-out cell: its rectangle (before the 1-pixel inset) and its node.
struct TreemapCell {
  QRectF rect;
  DiskNodeData node;
};

// The worst aspect ratio of a row of areas along a side: infinity for a side or sum not
// above 0; 0 when no area is positive.
double worstAspectRatio(const std::vector<double>& areas, double sum, double side);

// The children of `node` laid out squarified on a canvas of `size`, largest first, their
// areas their share of the node's own size (of their sum when that is larger); what the
// children leave of the node stays empty, so a lone small child keeps its small cell.
// Cells too small to draw (under 1 pixel after the inset) are left out. Empty for a node
// of size 0 or without children.
QList<TreemapCell> squarifiedLayout(const DiskNodeData& node, const QSizeF& size);

// The rectangle a cell is filled in (1 pixel in on every side).
QRectF insetCellRect(const QRectF& rect);

// How a cell's label is set, decided by its inset rectangle.
struct CellLabelStyle {
  bool shown = false;      // wider than 40 and higher than 16
  int maxLines = 1;        // 2 when higher than 32
  int fontSize = 9;        // 11 when wider than 80
  bool showsSize = false;  // higher than 32 and wider than 50
};
CellLabelStyle cellLabelStyle(const QRectF& inset);

}  // namespace zt::app::files
