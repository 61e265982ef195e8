#include "features/cleaner/state/scan_results_state.h"

namespace zt::app::cleaner {

bool ScanResultsState::hasResults() const { return result && !result->categories.isEmpty(); }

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
