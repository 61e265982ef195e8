#include "features/files/models/treemap_layout.h"

#include <algorithm>
#include <limits>

namespace zt::app::files {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The worst aspect ratio of a row is that of its largest or of its smallest positive area.
double ratioOf(double sum, double side, double largest, double smallest) {
  if (side <= 0 || sum <= 0) return kInfinity;
  if (largest <= 0) return 0;
  const double thickness = sum / side;
  const double squared = thickness * thickness;
  return std::max(largest / squared, squared / smallest);
}

struct Item {
  const DiskNodeData* node;
  double area;
};

class Layout {
 public:
  explicit Layout(QList<TreemapCell>& cells) : cells_(cells) {}

  void place(const std::vector<Item>& items, QRectF rest) {
    size_t next = 0;
    while (next < items.size() && rest.width() > 1 && rest.height() > 1) {
      const bool wide = rest.width() >= rest.height();
      const double side = wide ? rest.height() : rest.width();
      const double across = wide ? rest.width() : rest.height();
      const size_t end = rowEnd(items, next, side);
      double rowArea = 0;
      for (size_t i = next; i < end; ++i) rowArea += items[i].area;
      // A last row ends where its area does: what the children leave of their folder (files
      // counted under another name, unreadable ones) stays background. Rounding never lets
      // a row run past the canvas.
      const double thickness = side > 0 ? std::min(rowArea / side, across) : across;
      double offset = 0;
      for (size_t i = next; i < end; ++i) {
        const double extent = thickness > 0 ? items[i].area / thickness : 0;
        if (wide) {
          add(QRectF(rest.left(), rest.top() + offset, thickness, extent), *items[i].node);
        } else {
          add(QRectF(rest.left() + offset, rest.top(), extent, thickness), *items[i].node);
        }
        offset += extent;
      }
      rest = wide ? QRectF(rest.left() + thickness, rest.top(), rest.width() - thickness,
                           rest.height())
                  : QRectF(rest.left(), rest.top() + thickness, rest.width(),
                           rest.height() - thickness);
      next = end;
    }
  }

 private:
  // One past the last item of the row that starts at `start`: items join while they lower
  // the row's worst ratio; the row holds at least one. Its largest and smallest areas are
  // kept as it grows, so each step costs the same.
  static size_t rowEnd(const std::vector<Item>& items, size_t start, double side) {
    double sum = 0;
    double largest = 0;
    double smallest = kInfinity;
    double best = kInfinity;
    size_t end = start;
    for (size_t i = start; i < items.size(); ++i) {
      const double area = items[i].area;
      sum += area;
      if (area > 0) {
        largest = std::max(largest, area);
        smallest = std::min(smallest, area);
      }
      const double ratio = ratioOf(sum, side, largest, smallest);
      if (!(ratio < best) && end > start) break;
      best = ratio;
      end = i + 1;
      if (!(ratio < kInfinity)) break;
    }
    return end;
  }

  void add(const QRectF& rect, const DiskNodeData& node) {
    if (rect.width() < 1 || rect.height() < 1) return;
    if (insetCellRect(rect).isEmpty()) return;
    cells_.append(TreemapCell{rect, node});
  }

  QList<TreemapCell>& cells_;
};

}  // namespace

double worstAspectRatio(const std::vector<double>& areas, double sum, double side) {
  double largest = 0;
  double smallest = kInfinity;
  for (double area : areas) {
    if (area <= 0) continue;
    largest = std::max(largest, area);
    smallest = std::min(smallest, area);
  }
  return ratioOf(sum, side, largest, smallest);
}

QList<TreemapCell> squarifiedLayout(const DiskNodeData& node, const QSizeF& size) {
  QList<TreemapCell> cells;
  if (node.size() == 0 || node.children().isEmpty()) return cells;
  std::vector<const DiskNodeData*> sorted;
  sorted.reserve(static_cast<size_t>(node.children().size()));
  for (const DiskNodeData& child : node.children()) {
    if (child.size() > 0) sorted.push_back(&child);
  }
  if (sorted.empty() || size.width() <= 1 || size.height() <= 1) return cells;
  std::stable_sort(sorted.begin(), sorted.end(), [](const DiskNodeData* a, const DiskNodeData* b) {
    return a->size() > b->size();
  });
  // Areas are shares of the folder's own size, or of its children's sum should that be
  // larger, so that every child finds room.
  double total = static_cast<double>(node.size());
  double childrenSum = 0;
  for (const DiskNodeData* child : sorted) childrenSum += static_cast<double>(child->size());
  total = std::max(total, childrenSum);
  const double canvasArea = size.width() * size.height();
  std::vector<Item> items;
  items.reserve(sorted.size());
  for (const DiskNodeData* child : sorted) {
    items.push_back(Item{child, static_cast<double>(child->size()) / total * canvasArea});
  }
  Layout layout(cells);
  layout.place(items, QRectF(0, 0, size.width(), size.height()));
  return cells;
}

QRectF insetCellRect(const QRectF& rect) { return rect.adjusted(1, 1, -1, -1); }

CellLabelStyle cellLabelStyle(const QRectF& inset) {
  CellLabelStyle style;
  style.shown = inset.width() > 40 && inset.height() > 16;
  style.maxLines = inset.height() > 32 ? 2 : 1;
  style.fontSize = inset.width() > 80 ? 11 : 9;
  style.showsSize = inset.height() > 32 && inset.width() > 50;
  return style;
}

}  // namespace zt::app::files
