#include "features/files/models/disk_links.h"

#include <algorithm>

#include "features/files/models/disk_tree.h"

namespace zt::app::files {

namespace {

bool isAtOrBelow(const QString& folder, const QString& path) {
  return path == folder || path.startsWith(folder + QLatin1Char('/')) ||
         path.startsWith(folder + QLatin1Char('\\'));
}

QString bucketPath(const QString& folder, int fileClass) {
  return folder + QStringLiteral("/__filebucket_") + QString::number(fileClass) +
         QStringLiteral("__");
}

// Whether the cell `node` counts a file when `name` is the file's first name.
bool holds(const DiskNodeData& node, const LinkedNameData& name) {
  if (isFileBucket(node)) {
    return !name.folded() && bucketPath(name.folder(), name.fileClass()) == node.path();
  }
  return node.isDirectory() && isAtOrBelow(node.path(), name.folder());
}

const DiskNodeData* nodeAt(const DiskNodeData& node, const QString& path) {
  if (node.path() == path) return &node;
  for (const DiskNodeData& child : node.children()) {
    if (child.path() == path || (child.isDirectory() && isAtOrBelow(child.path(), path))) {
      return nodeAt(child, path);
    }
  }
  return nullptr;
}

QString bucketName(quint64 files) {
  return QString::number(files) + (files == 1 ? QStringLiteral(" file") : QStringLiteral(" files"));
}

DiskNodeData grownBy(const DiskNodeData& node, quint64 size, QList<DiskNodeData> children) {
  std::stable_sort(children.begin(), children.end(),
                   [](const auto& a, const auto& b) { return a.size() > b.size(); });
  return DiskNodeData(node.name(), node.path(), node.size() + size, node.isDirectory(),
                      node.fileClass(), std::move(children), node.fileCount() + 1);
}

// `node` with one more file of `size`, counted where `name` puts it; nothing when the name's
// folder is not below it.
std::optional<DiskNodeData> counting(const DiskNodeData& node, const LinkedNameData& name,
                                     quint64 size) {
  QList<DiskNodeData> children = node.children();
  if (node.path() == name.folder()) {
    if (name.folded()) return grownBy(node, size, std::move(children));
    const QString path = bucketPath(node.path(), name.fileClass());
    for (DiskNodeData& child : children) {
      if (child.path() != path) continue;
      child = DiskNodeData(bucketName(child.fileCount() + 1), path, child.size() + size, false,
                           child.fileClass(), {}, child.fileCount() + 1);
      return grownBy(node, size, std::move(children));
    }
    children.append(DiskNodeData(bucketName(1), path, size, false,
                                 static_cast<quint8>(name.fileClass()), {}, 1));
    return grownBy(node, size, std::move(children));
  }
  for (DiskNodeData& child : children) {
    if (!child.isDirectory() || !isAtOrBelow(child.path(), name.folder())) continue;
    const std::optional<DiskNodeData> grown = counting(child, name, size);
    if (!grown) return std::nullopt;
    child = *grown;
    return grownBy(node, size, std::move(children));
  }
  return std::nullopt;
}

}  // namespace

std::optional<DiskTreeAfterMove> treeAfterMove(const DiskNodeData& root,
                                               const QList<LinkedFileData>& linkedFiles,
                                               const QString& path) {
  const DiskNodeData* gone = nodeAt(root, path);
  const std::optional<DiskNodeData> shrunk = withoutNode(root, path);
  if (!shrunk) return std::nullopt;
  if (!gone) return DiskTreeAfterMove{root, linkedFiles};
  DiskTreeAfterMove after{*shrunk, {}};
  for (const LinkedFileData& file : linkedFiles) {
    QList<LinkedNameData> left;
    for (const LinkedNameData& name : file.names()) {
      if (!holds(*gone, name)) left.append(name);
    }
    if (left.size() == file.names().size()) {
      after.linkedFiles.append(file);
      continue;
    }
    if (left.isEmpty()) continue;  // no name of it is in the tree any more
    if (holds(*gone, file.names().first())) {
      if (std::optional<DiskNodeData> counted = counting(after.root, left.first(), file.size())) {
        after.root = *counted;
      }
    }
    after.linkedFiles.append(LinkedFileData(file.size(), file.nameCount(), left));
  }
  return after;
}

KeptByOtherNames keptByOtherNames(const QList<LinkedFileData>& linkedFiles,
                                  const DiskNodeData& node) {
  KeptByOtherNames kept;
  for (const LinkedFileData& file : linkedFiles) {
    if (file.names().isEmpty() || !holds(node, file.names().first())) continue;
    const auto inside = static_cast<quint64>(
        std::count_if(file.names().begin(), file.names().end(),
                      [&](const LinkedNameData& name) { return holds(node, name); }));
    if (file.nameCount() <= inside) continue;
    kept.files += 1;
    kept.bytes += file.size();
  }
  return kept;
}

}  // namespace zt::app::files
