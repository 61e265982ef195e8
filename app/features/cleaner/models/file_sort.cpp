#include "features/cleaner/models/file_sort.h"

#include <algorithm>

#include "l10n/app_localizations.h"

namespace zt::app::cleaner {

QString fileSortModeName(FileSortMode mode) {
  return mode == FileSortMode::size ? QStringLiteral("size") : QStringLiteral("age");
}

std::optional<FileSortMode> fileSortModeFromName(const QString& name) {
  if (name == QLatin1String("size")) return FileSortMode::size;
  if (name == QLatin1String("age")) return FileSortMode::age;
  return std::nullopt;
}

QString fileSortModeLabel(FileSortMode mode, const AppLocalizations& l10n) {
  return mode == FileSortMode::size ? l10n.cleaner_sortSize() : l10n.cleaner_sortAge();
}

QString sortOrderLabel(SortOrder order, const AppLocalizations& l10n) {
  switch (order) {
    case SortOrder::largestFirst:
      return l10n.cleaner_sortLargestFirst();
    case SortOrder::smallestFirst:
      return l10n.cleaner_sortSmallestFirst();
    case SortOrder::oldestFirst:
      return l10n.cleaner_sortOldestFirst();
    case SortOrder::newestFirst:
      return l10n.cleaner_sortNewestFirst();
  }
  return {};
}

SortOrder sortOrderOf(FileSortMode mode, bool reversed) {
  if (mode == FileSortMode::size)
    return reversed ? SortOrder::smallestFirst : SortOrder::largestFirst;
  return reversed ? SortOrder::newestFirst : SortOrder::oldestFirst;
}

FileSort FileSort::tapped(FileSortMode chip) const {
  if (chip == mode) return FileSort{mode, !reversed};
  return FileSort{chip, false};
}

QString sortChipTooltip(FileSortMode chip, const FileSort& sort, const AppLocalizations& l10n) {
  if (chip == sort.mode) return sortOrderLabel(sort.order(), l10n);
  return fileSortModeLabel(chip, l10n) + QStringLiteral(" · ") +
         sortOrderLabel(sortOrderOf(chip, false), l10n);
}

void sortFiles(QList<JunkFile>& files, FileSortMode mode, bool reversed) {
  // Unreversed: largest size first, earliest modification first.
  std::stable_sort(files.begin(), files.end(),
                   [mode, reversed](const JunkFile& a, const JunkFile& b) {
                     if (mode == FileSortMode::size)
                       return reversed ? a.size < b.size : a.size > b.size;
                     return reversed ? a.modified > b.modified : a.modified < b.modified;
                   });
}

}  // namespace zt::app::cleaner
