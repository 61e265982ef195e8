#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "features/files/models/duplicate_selection.h"
#include "features/files/models/scan_coverage.h"
#include "zt_bridge/app_records.h"

namespace zt::app::files {

enum class DuplicatesStatus { idle, scanning, complete, error };

// The duplicate finder as the tab sees it. Immutable: every change makes a new value.
struct DuplicatesState {
  static constexpr qint64 kDefaultMinSize = 1048576;

  DuplicatesStatus status = DuplicatesStatus::idle;
  QString path;
  qint64 minSizeBytes = kDefaultMinSize;
  bool includeHidden = false;
  std::optional<DuplicateScanResultData> result;  // kept once a search has succeeded
  PathSelection selectedPaths;
  std::optional<QString> errorMessage;
  std::optional<FolderFailure> folderFailure;  // why the last search could not search the folder
  bool isDeleting = false;
};

}  // namespace zt::app::files
