#pragma once

#include <QString>
#include <optional>

#include "zt_bridge/app_records.h"

namespace zt::app::files {

// A cell that gathers the loose files of one class directly inside a folder: not a
// folder, its path the folder's followed by "/__filebucket_<class>__".
bool isFileBucket(const DiskNodeData& node);

// The bucket of a folder's hidden entries and tool folders (version control, build output,
// installed packages): the scan measures them whole and counts them there, past the nine
// file classes.
inline constexpr int kSetAsideClass = 9;
bool isSetAsideBucket(const DiskNodeData& node);

// What "reveal" shows for a cell: its path, or a bucket's folder.
QString revealPathOf(const DiskNodeData& node);

// The tree without the node at `path`: every folder on the way down loses the removed
// node's size and file count (never below 0). Nothing when `path` is the root's own; the
// unchanged root itself when the path is not in the tree. "/" and "\" both separate.
std::optional<DiskNodeData> withoutNode(const DiskNodeData& root, const QString& path);

}  // namespace zt::app::files
