#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "features/cleaner/models/junk_categories.h"

namespace zt::app::cleaner {

enum class CleanStatus { idle, cleaning, complete, cancelled, error };

// A failed removal command: its failure code ("failed" when it gave none) and its tool.
struct ToolFailure {
  QString code;
  QString tool;
  friend bool operator==(const ToolFailure&, const ToolFailure&) = default;
};

// Per-category totals in the order the categories were first cleaned.
using CategoryTotals = std::vector<std::pair<ScanCategory, qint64>>;

// What a clean achieved, built once when it ends. Items are counted as the user picked them:
// a folder, or an item spread over further paths, is one item, whatever it held.
struct CleanSummary {
  qint64 freedBytes = 0;
  qint64 removedCount = 0;  // items that went by path
  // Items not removed: one whose path the core refused or could not remove, and each failed
  // removal command.
  qint64 failedCount = 0;
  CategoryTotals bytesByCategory;
  // Per category: the items that went, one per successful removal command included.
  CategoryTotals removedByCategory;
  qint64 toolRemovals = 0;
  QList<ToolFailure> toolFailures;
  // The core's line for each path it refused or could not remove, with the reason, in order.
  QStringList failureLines = {};

  // Every item that went, by path or by its own tool.
  qint64 itemsRemoved() const { return removedCount + toolRemovals; }
};

inline qint64 totalIn(const CategoryTotals& totals, ScanCategory category) {
  for (const auto& [key, value] : totals) {
    if (key == category) return value;
  }
  return 0;
}

// The junk clean as the views see it. Immutable: every change makes a new value.
struct CleanState {
  CleanStatus status = CleanStatus::idle;
  double progress = 0.0;
  std::optional<CleanSummary> summary;
  std::optional<QString> errorMessage;
  qint64 totalFiles = 0;
  qint64 processedFiles = 0;
  qint64 totalBytes = 0;
  qint64 freedBytes = 0;
  qint64 errorCount = 0;
  std::optional<ScanCategory> currentCategory;
  std::optional<QString> currentPath;
  std::optional<QDateTime> startedAt;
  std::optional<QDateTime> finishedAt;
  bool toTrash = true;
  qint64 totalCategories = 0;
  qint64 categoriesDone = 0;
  std::optional<qint64> freeBefore;
  std::optional<qint64> freeAfter;
};

}  // namespace zt::app::cleaner
