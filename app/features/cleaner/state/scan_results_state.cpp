#include "features/cleaner/state/scan_results_state.h"

#include <algorithm>

namespace zt::app::cleaner {

// A category without anything to offer (0 B, only notes or kept empty by a rescan) is no
// result on its own.
bool ScanResultsState::hasResults() const {
  if (!result) return false;
  return std::any_of(result->categories.begin(), result->categories.end(),
                     [](const CategoryResult& category) { return !category.files.isEmpty(); });
}

qint64 ScanResultsState::selectedFileCount() const { return selectedFilePaths().size(); }

qint64 ScanResultsState::selectedBytes() const {
  if (!result) return 0;
  qint64 bytes = 0;
  for (const CategoryResult& category : result->categories) {
    for (const JunkFile& file : category.files) {
      if (selectedFiles.contains(file.path)) bytes += file.size;
    }
  }
  return bytes;
}

QStringList ScanResultsState::selectedFilePaths() const {
  QStringList paths;
  if (!result) return paths;
  for (const CategoryResult& category : result->categories) {
    for (const JunkFile& file : category.files) {
      if (selectedFiles.contains(file.path)) paths.append(file.path);
    }
  }
  return paths;
}

bool ScanResultsState::isCategorySelected(ScanCategory category) const {
  return selectedCategories.contains(category);
}

bool ScanResultsState::isFileSelected(const QString& path) const {
  return selectedFiles.contains(path);
}

}  // namespace zt::app::cleaner
