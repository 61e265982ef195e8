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

// What a clean achieved, built once when it ends.
struct CleanSummary {
  qint64 freedBytes = 0;
  qint64 removedCount = 0;  // removed paths, so an item with further paths can count more
  qint64 failedCount = 0;
  CategoryTotals bytesByCategory;
  // Per category: the files that went (a folder counts the files it held) and one per
  // successful removal command.
  CategoryTotals removedByCategory;
  qint64 toolRemovals = 0;
  QList<ToolFailure> toolFailures;
  // The files that went, those inside removed folders included, also those a stopped
  // folder deletion took before it ended.
  qint64 removedFiles = 0;
  // Per category: the removed paths and successful removal commands, and those commands.
  CategoryTotals itemsByCategory;
  CategoryTotals toolRemovalsByCategory;
};

// What a clean removed, in the words that fit it: files (a folder counts the files it held)
// while nothing went by its own tool, whose files nobody counted; else items, a folder, a
// path or a removal command one each.
struct RemovedTally {
  qint64 count = 0;
  bool items = false;
};
inline qint64 totalIn(const CategoryTotals& totals, ScanCategory category) {
  for (const auto& [key, value] : totals) {
    if (key == category) return value;
  }
  return 0;
}
inline RemovedTally removedTally(const CleanSummary& summary) {
  if (summary.toolRemovals == 0) return {summary.removedFiles, false};
  return {summary.removedCount + summary.toolRemovals, true};
}
inline RemovedTally removedTallyIn(const CleanSummary& summary, ScanCategory category) {
  if (totalIn(summary.toolRemovalsByCategory, category) == 0)
    return {totalIn(summary.removedByCategory, category), false};
  return {totalIn(summary.itemsByCategory, category), true};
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
