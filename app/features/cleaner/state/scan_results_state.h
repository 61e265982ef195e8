#pragma once

#include <QSet>
#include <QStringList>
#include <optional>

#include "features/cleaner/models/junk_records.h"

namespace zt::app::cleaner {

// The last junk result and what the user chose to clean in it.
struct ScanResultsState {
  std::optional<ScanResult> result;
  QSet<QString> selectedFiles;
  CategorySet selectedCategories;

  // A result with at least one category that offers something.
  bool hasResults() const;
  // Items over all category results whose path is selected (one listed twice counts twice).
  qint64 selectedFileCount() const;
  qint64 selectedBytes() const;
  // The selected items' paths in result order.
  QStringList selectedFilePaths() const;
  bool isCategorySelected(ScanCategory category) const;
  bool isFileSelected(const QString& path) const;
};

}  // namespace zt::app::cleaner
