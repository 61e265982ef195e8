#include "features/files/models/file_type_sizes.h"

#include <limits>

namespace zt::app::files {

namespace {

void addSizes(const DiskNodeData& node, FileTypeSizes& sizes) {
  if (node.isDirectory()) {
    for (const DiskNodeData& child : node.children()) addSizes(child, sizes);
    return;
  }
  const int fileClass = node.fileClass();
  const qint64 bytes = saturatedToSigned(node.size());
  for (auto& [key, total] : sizes) {
    if (key == fileClass) {
      total = total > std::numeric_limits<qint64>::max() - bytes
                  ? std::numeric_limits<qint64>::max()
                  : total + bytes;
      return;
    }
  }
  sizes.emplace_back(fileClass, bytes);
}

}  // namespace

FileTypeSizes fileTypeSizesBelow(const DiskNodeData& node) {
  FileTypeSizes sizes;
  addSizes(node, sizes);
  return sizes;
}

std::optional<int> dominantFileType(const DiskNodeData& node) {
  std::optional<int> best;
  qint64 bestBytes = 0;
  for (const auto& [fileClass, bytes] : fileTypeSizesBelow(node)) {
    if (bytes > bestBytes) {
      best = fileClass;
      bestBytes = bytes;
    }
  }
  return best;
}

std::optional<QMap<int, double>> fileTypePercentages(const DiskNodeData& node) {
  if (node.size() == 0) return std::nullopt;
  const FileTypeSizes sizes = fileTypeSizesBelow(node);
  double total = 0;
  for (const auto& entry : sizes) total += static_cast<double>(entry.second);
  if (total <= 0) return std::nullopt;
  QMap<int, double> shares;
  for (const auto& [fileClass, bytes] : sizes) {
    shares.insert(fileClass, static_cast<double>(bytes) / total * 100.0);
  }
  return shares;
}

}  // namespace zt::app::files
