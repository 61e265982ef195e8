#include "features/files/presenters/treemap_source.h"

namespace zt::app::files {

void TreemapSource::setNode(const std::optional<DiskNodeData>& node, CellLabel cellLabel) {
  cellLabel_ = std::move(cellLabel);
  if (node == node_) return;
  node_ = node;
  emit changed();
}

}  // namespace zt::app::files
