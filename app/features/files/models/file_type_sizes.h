#pragma once

#include <QMap>
#include <optional>
#include <utility>
#include <vector>

#include "zt_bridge/app_records.h"

namespace zt::app::files {

// Bytes per class below a node, in the order each class first contributes: a folder
// counts only through its children, every other node (buckets too) adds its size.
using FileTypeSizes = std::vector<std::pair<int, qint64>>;
FileTypeSizes fileTypeSizesBelow(const DiskNodeData& node);

// The class holding the most bytes below the node; the first met wins a tie, a class of
// 0 bytes never wins; nothing when no class has bytes.
std::optional<int> dominantFileType(const DiskNodeData& node);

// Each class's share, in percent, of the typed bytes below the node; nothing for a node
// of size 0 or one without typed bytes.
std::optional<QMap<int, double>> fileTypePercentages(const DiskNodeData& node);

}  // namespace zt::app::files
