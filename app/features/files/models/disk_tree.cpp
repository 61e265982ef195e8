#include "features/files/models/disk_tree.h"

namespace zt::app::files {

namespace {

const QString kBucketMarker = QStringLiteral("/__filebucket_");

struct Removal {
  DiskNodeData node;
  quint64 size = 0;
  quint64 fileCount = 0;
};

quint64 lowered(quint64 value, quint64 by) { return value > by ? value - by : 0; }

DiskNodeData shrunk(const DiskNodeData& node, QList<DiskNodeData> children, const Removal& gone) {
  return DiskNodeData(node.name(), node.path(), lowered(node.size(), gone.size), node.isDirectory(),
                      node.fileClass(), std::move(children),
                      lowered(node.fileCount(), gone.fileCount));
}

bool isBelow(const DiskNodeData& folder, const QString& path) {
  return path.startsWith(folder.path() + QLatin1Char('/')) ||
         path.startsWith(folder.path() + QLatin1Char('\\'));
}

// The node rebuilt without `path`, with what was removed; nothing when it is not below.
std::optional<Removal> remove(const DiskNodeData& node, const QString& path) {
  const QList<DiskNodeData>& children = node.children();
  for (qsizetype i = 0; i < children.size(); ++i) {
    if (children.at(i).path() != path) continue;
    const DiskNodeData& gone = children.at(i);
    QList<DiskNodeData> rest = children;
    rest.removeAt(i);
    const Removal removal{gone, gone.size(), gone.fileCount()};
    return Removal{shrunk(node, std::move(rest), removal), removal.size, removal.fileCount};
  }
  for (qsizetype i = 0; i < children.size(); ++i) {
    const DiskNodeData& child = children.at(i);
    if (!child.isDirectory() || !isBelow(child, path)) continue;
    std::optional<Removal> below = remove(child, path);
    if (!below) return std::nullopt;
    QList<DiskNodeData> rebuilt = children;
    rebuilt[i] = below->node;
    return Removal{shrunk(node, std::move(rebuilt), *below), below->size, below->fileCount};
  }
  return std::nullopt;
}

}  // namespace

bool isFileBucket(const DiskNodeData& node) {
  if (node.isDirectory()) return false;
  return node.path().contains(kBucketMarker) && node.path().endsWith(QStringLiteral("__"));
}

bool isSetAsideBucket(const DiskNodeData& node) {
  return isFileBucket(node) && node.fileClass() == kSetAsideClass;
}

QString revealPathOf(const DiskNodeData& node) {
  if (!isFileBucket(node)) return node.path();
  return node.path().left(node.path().lastIndexOf(kBucketMarker));
}

std::optional<DiskNodeData> withoutNode(const DiskNodeData& root, const QString& path) {
  if (root.path() == path) return std::nullopt;
  std::optional<Removal> removal = remove(root, path);
  if (!removal) return root;
  return removal->node;
}

}  // namespace zt::app::files
