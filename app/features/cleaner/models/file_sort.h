#pragma once

#include <QList>
#include <QString>

#include "features/cleaner/models/junk_records.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::cleaner {

enum class FileSortMode { size, age };

enum class SortOrder { largestFirst, smallestFirst, oldestFirst, newestFirst };

// "size" or "age", and back (nullopt for anything else).
QString fileSortModeName(FileSortMode mode);
std::optional<FileSortMode> fileSortModeFromName(const QString& name);

// The chip label of a mode: "Size" or "Age".
QString fileSortModeLabel(FileSortMode mode, const AppLocalizations& l10n);
// "Largest first", "Smallest first", "Oldest first" or "Newest first".
QString sortOrderLabel(SortOrder order, const AppLocalizations& l10n);

// The order a mode gives: size is largest first (smallest first reversed), age is oldest
// first (newest first reversed).
SortOrder sortOrderOf(FileSortMode mode, bool reversed);

// A file list's sort as the user set it through the two sort chips.
struct FileSort {
  FileSortMode mode = FileSortMode::size;
  bool reversed = false;

  SortOrder order() const { return sortOrderOf(mode, reversed); }
  // A tap on a mode's chip: the active chip flips the direction, the other one takes over
  // in its starting direction.
  FileSort tapped(FileSortMode chip) const;
  friend bool operator==(const FileSort&, const FileSort&) = default;
};

// The chip's tooltip: the active chip names the current order; the other names itself and
// the order it starts with ("Age · Oldest first").
QString sortChipTooltip(FileSortMode chip, const FileSort& sort, const AppLocalizations& l10n);

// Sorts in place: by size or by modification time, in the order the mode and flag give.
void sortFiles(QList<JunkFile>& files, FileSortMode mode, bool reversed);

}  // namespace zt::app::cleaner
