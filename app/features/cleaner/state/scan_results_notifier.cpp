#include "features/cleaner/state/scan_results_notifier.h"

#include <sys/stat.h>

#include <algorithm>

#include "shared/utils/path_text.h"

namespace zt::app::cleaner {

namespace {

// Whether something is at a path text, a link included.
bool existsWithoutFollowing(const QString& path) { return entryStatus(path).has_value(); }

bool selectedByDefault(ScanCategory category, DeletionRisk risk) {
  if (risk == DeletionRisk::caution) return false;
  if (risk == DeletionRisk::moderate) {
    return category != ScanCategory::devEnvironments && category != ScanCategory::devTools &&
           category != ScanCategory::creativeApps;
  }
  return true;
}

bool hiddenByFilter(const CategoryResult& entry, const JunkFile& file,
                    const QSet<QString>& hiddenKinds) {
  return entry.category == ScanCategory::downloads && file.group &&
         hiddenKinds.contains(*file.group);
}

QSet<QString> toSet(const QStringList& list) { return QSet<QString>(list.begin(), list.end()); }

QStringList itemPaths(const ScanResult& result, ScanCategory category) {
  QStringList paths;
  for (const CategoryResult& entry : result.categories) {
    if (entry.category != category) continue;
    for (const JunkFile& file : entry.files) paths.append(file.path);
  }
  return paths;
}

}  // namespace

ScanResultsNotifier::ScanResultsNotifier(CleanerPreferences& preferences, PathExists exists,
                                         QObject* parent)
    : QObject(parent),
      preferences_(preferences),
      exists_(exists ? std::move(exists) : PathExists(existsWithoutFollowing)) {}

void ScanResultsNotifier::publish(ScanResultsState state) {
  state_ = std::move(state);
  emit stateChanged();
}

void ScanResultsNotifier::setHomeFolder(const QString& home) {
  QString prefix = home;
  while (prefix.endsWith(QLatin1Char('/'))) prefix.chop(1);
  homePrefix_ = home.isEmpty() ? QString() : prefix + QLatin1Char('/');
}

void ScanResultsNotifier::setResults(const ScanResult& result) {
  const QSet<QString> excludedCategories = toSet(preferences_.excludedCategories());
  const QSet<QString> excludedFiles = toSet(preferences_.excludedFiles());
  const QSet<QString> hiddenKinds = hiddenDownloadKinds();
  ScanResultsState next;
  next.result = result;
  // A category that found nothing and says nothing is no row of the results.
  next.result->categories.removeIf(
      [](const CategoryResult& entry) { return entry.files.isEmpty() && entry.notes.isEmpty(); });
  QSet<QString> allPaths;
  for (const CategoryResult& entry : next.result->categories) {
    const bool categoryExcluded = excludedCategories.contains(categoryIdentifier(entry.category));
    for (const JunkFile& file : entry.files) {
      allPaths.insert(file.path);
      if (categoryExcluded || excludedFiles.contains(file.path)) continue;
      if (!selectedByDefault(entry.category, file.risk)) continue;
      if (!homePrefix_.isEmpty() && !file.path.startsWith(homePrefix_)) continue;
      if (hiddenByFilter(entry, file, hiddenKinds)) continue;
      next.selectedFiles.insert(file.path);
      next.selectedCategories.insert(entry.category);
    }
  }
  pruneExcludedFiles(allPaths);
  publish(std::move(next));
}

void ScanResultsNotifier::pruneExcludedFiles(const QSet<QString>& resultPaths) {
  const QStringList excluded = preferences_.excludedFiles();
  QStringList kept;
  for (const QString& path : excluded) {
    if (resultPaths.contains(path) || exists_(path)) kept.append(path);
  }
  if (kept.size() != excluded.size()) preferences_.setExcludedFiles(kept);
}

void ScanResultsNotifier::mergeResults(const ScanResult& result, const CategorySet& only,
                                       bool keepEmptied) {
  if (!state_.result) {
    setResults(result);
    return;
  }
  QList<CategoryResult> merged;
  for (const CategoryResult& entry : state_.result->categories) {
    if (!only.contains(entry.category)) merged.append(entry);
  }
  for (const CategoryResult& entry : result.categories) {
    if (!only.contains(entry.category)) continue;
    if (keepEmptied || !entry.files.isEmpty() || !entry.notes.isEmpty()) merged.append(entry);
  }
  std::stable_sort(
      merged.begin(), merged.end(),
      [](const CategoryResult& a, const CategoryResult& b) { return a.bytes > b.bytes; });
  ScanResult combined;
  combined.categories = merged;
  combined.elapsedMs = result.elapsedMs;
  QSet<QString> mergedPaths;
  for (const CategoryResult& entry : merged) {
    combined.totalBytes += entry.bytes;
    combined.totalFiles += entry.files.size();
    for (const JunkFile& file : entry.files) mergedPaths.insert(file.path);
  }
  ScanResultsState next;
  next.result = combined;
  for (const QString& path : state_.selectedFiles) {
    if (mergedPaths.contains(path)) next.selectedFiles.insert(path);
  }
  next.selectedCategories = recomputeCategorySelection(combined, next.selectedFiles);
  publish(std::move(next));
}

void ScanResultsNotifier::toggleCategory(ScanCategory category) {
  if (!state_.result) return;
  const bool wasSelected = state_.isCategorySelected(category);
  const QStringList paths = itemPaths(*state_.result, category);
  ScanResultsState next = state_;
  if (wasSelected) {
    next.selectedCategories.erase(category);
    for (const QString& path : paths) next.selectedFiles.remove(path);
  } else {
    next.selectedCategories.insert(category);
    for (const QString& path : paths) next.selectedFiles.insert(path);
  }
  publish(std::move(next));

  QStringList categories = preferences_.excludedCategories();
  const QString identifier = categoryIdentifier(category);
  if (wasSelected) {
    if (!categories.contains(identifier)) categories.append(identifier);
  } else {
    categories.removeAll(identifier);
    QStringList files = preferences_.excludedFiles();
    for (const QString& path : paths) files.removeAll(path);
    preferences_.setExcludedFiles(files);
  }
  preferences_.setExcludedCategories(categories);
}

void ScanResultsNotifier::setFilesSelected(const QStringList& paths, bool selected) {
  if (!state_.result || paths.isEmpty()) return;
  ScanResultsState next = state_;
  for (const QString& path : paths) {
    if (selected) {
      next.selectedFiles.insert(path);
    } else {
      next.selectedFiles.remove(path);
    }
  }
  next.selectedCategories = recomputeCategorySelection(*next.result, next.selectedFiles);
  publish(std::move(next));

  QStringList files = preferences_.excludedFiles();
  for (const QString& path : paths) {
    if (selected) {
      files.removeAll(path);
    } else if (!files.contains(path)) {
      files.append(path);
    }
  }
  preferences_.setExcludedFiles(files);
}

void ScanResultsNotifier::selectAll() {
  if (!state_.result) return;
  const QSet<QString> hiddenKinds = hiddenDownloadKinds();
  ScanResultsState next = state_;
  next.selectedFiles.clear();
  for (const CategoryResult& entry : next.result->categories) {
    for (const JunkFile& file : entry.files) {
      if (!hiddenByFilter(entry, file, hiddenKinds)) next.selectedFiles.insert(file.path);
    }
  }
  next.selectedCategories = recomputeCategorySelection(*next.result, next.selectedFiles);
  publish(std::move(next));
  preferences_.setExcludedFiles({});
  preferences_.setExcludedCategories({});
}

void ScanResultsNotifier::deselectAll() {
  ScanResultsState next = state_;
  next.selectedFiles.clear();
  next.selectedCategories.clear();
  publish(std::move(next));
}

void ScanResultsNotifier::clear() { publish(ScanResultsState{}); }

CategorySet ScanResultsNotifier::recomputeCategorySelection(const ScanResult& result,
                                                            const QSet<QString>& selectedFiles) {
  CategorySet categories;
  for (const CategoryResult& entry : result.categories) {
    for (const JunkFile& file : entry.files) {
      if (selectedFiles.contains(file.path)) {
        categories.insert(entry.category);
        break;
      }
    }
  }
  return categories;
}

}  // namespace zt::app::cleaner
