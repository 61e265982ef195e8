#include "features/files/presenters/treemap_source.h"

namespace zt::app::files {

void TreemapSource::setNode(const std::optional<DiskNodeData>& node, BucketLabel bucketLabel) {
  bucketLabel_ = std::move(bucketLabel);
  if (node == node_) return;
  node_ = node;
  emit changed();
}

}  // namespace zt::app::files
