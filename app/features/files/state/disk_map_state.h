#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "features/files/models/scan_coverage.h"
#include "zt_bridge/app_records.h"

namespace zt::app::files {

enum class DiskMapStatus { idle, scanning, complete, error };

// The disk map as the tab sees it. Immutable: every change makes a new value.
struct DiskMapState {
  DiskMapStatus status = DiskMapStatus::idle;
  QString path;
  std::optional<DiskNodeData> rootNode;  // the tree of the last successful scan
  QList<DiskNodeData> drillStack;        // opened folders below the root, outermost first
  std::optional<QString> errorMessage;
  std::optional<FolderFailure> folderFailure;  // why the last scan could not read the folder
  ScanCoverageData coverage;                   // what the tree in rootNode leaves out
  QList<LinkedFileData> linkedFiles;  // the files of the tree with other names (hard links)

  // The node whose children the treemap shows: the innermost opened folder, else the root.
  std::optional<DiskNodeData> currentNode() const {
    if (!drillStack.isEmpty()) return drillStack.last();
    return rootNode;
  }
};

}  // namespace zt::app::files
