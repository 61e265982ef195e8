#pragma once

// Files with other names (hard links) in the disk map. The tree counts such a file once, in
// the cell of the first of its names that the scan met; when the cell of that name leaves the
// tree, the file's bytes stay on the disk and count where its next name lies, as a fresh scan
// counts them.

#include <QList>
#include <QString>
#include <optional>

#include "zt_bridge/app_records.h"

namespace zt::app::files {

struct DiskTreeAfterMove {
  DiskNodeData root;
  QList<LinkedFileData> linkedFiles;
};

// The tree and its linked files once the node at `path` has gone: every folder above it
// shrinks by its figures (withoutNode), then each file it counted that has a name outside it
// is counted again at the first of those, and the names it held are forgotten. Nothing when
// `path` is the root's own; the tree unchanged when the path is not in it.
std::optional<DiskTreeAfterMove> treeAfterMove(const DiskNodeData& root,
                                               const QList<LinkedFileData>& linkedFiles,
                                               const QString& path);

// The files a node counts that keep a name outside it, wherever: moving the node frees none
// of their bytes.
struct KeptByOtherNames {
  int files = 0;
  quint64 bytes = 0;
};
KeptByOtherNames keptByOtherNames(const QList<LinkedFileData>& linkedFiles,
                                  const DiskNodeData& node);

}  // namespace zt::app::files
