#include "features/files/presenters/finder_views.h"

#include <algorithm>

#include "features/files/models/file_types.h"
#include "features/files/models/scan_coverage.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::files {

namespace {

// The shown entry: the one equal to the value, else the fallback.
qint64 shownValue(const QList<ValueChoice>& choices, qint64 value, qint64 fallback) {
  for (const ValueChoice& choice : choices) {
    if (choice.value == value) return value;
  }
  return fallback;
}

}  // namespace

DuplicatesView duplicatesView(const DuplicatesState& state, const AppLocalizations& l,
                              const QString& platform) {
  DuplicatesView view;
  view.path = state.path;
  view.pathHint = l.files_searchPath();
  view.minSizeLabel = l.files_minSize();
  view.sizeChoices = {{1024, QStringLiteral("1 KB")},
                      {102400, QStringLiteral("100 KB")},
                      {1048576, QStringLiteral("1 MB")},
                      {10485760, QStringLiteral("10 MB")},
                      {104857600, QStringLiteral("100 MB")}};
  view.sizeShown = shownValue(view.sizeChoices, state.minSizeBytes, 1048576);
  view.includeHiddenLabel = l.files_includeHidden();
  view.includeHidden = state.includeHidden;
  view.scanning = state.status == DuplicatesStatus::scanning;
  view.findLabel = view.scanning ? l.common_scanning() : l.files_findDuplicates();
  view.scanningTitle = l.files_findingDuplicates();
  view.slowHint = l.files_dupScanSlowHint();
  view.showError = state.status == DuplicatesStatus::error;
  view.errorText = state.folderFailure ? folderFailureText(*state.folderFailure, l)
                                       : state.errorMessage.value_or(l.common_unknownError());
  const bool settled = !view.showError && !view.scanning;
  if (settled && state.result) view.notesText = coverageNote(state.result->coverage(), l);
  view.showIdle = settled && !state.result;
  view.idleTitle = l.files_dupFinderTitle();
  view.idleHint = l.files_dupIdleHint(l.files_findDuplicates());
  const bool noGroups = settled && state.result && state.result->groups().isEmpty();
  view.showIncomplete = noGroups && !view.notesText.isEmpty();
  view.showNotes = !view.notesText.isEmpty() && !view.showIncomplete;
  view.showNone = noGroups && !view.showIncomplete;
  view.noneText = l.files_noDuplicates();
  view.showGroups = settled && state.result && !state.result->groups().isEmpty();
  if (state.result) {
    view.groupsText = l.files_duplicateGroups(static_cast<int>(state.result->groupCount()));
    view.wastedText =
        l.files_dupWasted(formatBytes(saturatedToSigned(state.result->wastedBytes())));
  }
  view.showDeleteAll = !state.selectedPaths.isEmpty();
  view.deleteAllLabel = l.files_dupDeleteButton(static_cast<int>(state.selectedPaths.size()));
  view.deleting = state.isDeleting;
  view.selectAllLabel = l.common_selectAll();
  view.deselectAllLabel = l.cleaner_deselectAll();
  view.keepLabel = l.files_keep().toUpper();
  view.revealLabel = l.files_revealInFileManager(platform);
  view.copyLabel = l.files_copyPath();
  return view;
}

LargeFilesView largeFilesView(const LargeFilesState& state, const AppLocalizations& l,
                              const QString& platform) {
  LargeFilesView view;
  view.path = state.path();
  view.pathHint = l.files_searchPath();
  view.minSizeLabel = l.files_minSize();
  view.sizeChoices = {{10485760, QStringLiteral("10 MB")},   {52428800, QStringLiteral("50 MB")},
                      {104857600, QStringLiteral("100 MB")}, {262144000, QStringLiteral("250 MB")},
                      {524288000, QStringLiteral("500 MB")}, {1073741824, QStringLiteral("1 GB")}};
  view.sizeShown = shownValue(view.sizeChoices, state.minSizeBytes(), 104857600);
  QList<int> kinds = state.kinds();
  std::sort(kinds.begin(), kinds.end());
  view.showKinds = kinds.size() >= 2;
  view.kindLabel = l.files_kind();
  view.kindChoices.append({-1, l.files_kindAll()});
  for (int kind : kinds) view.kindChoices.append({kind, fileTypeLabel(l, kind)});
  view.kindShown = state.kind().value_or(-1);
  view.scanning = state.status() == LargeFilesStatus::scanning;
  view.scanLabel = view.scanning ? l.common_scanning() : l.common_scan();
  view.scanningTitle = l.files_scanningLarge();
  view.showError = state.status() == LargeFilesStatus::error;
  view.errorText = state.folderFailure() ? folderFailureText(*state.folderFailure(), l)
                                         : state.errorMessage().value_or(l.common_error());
  view.showIdle = state.status() == LargeFilesStatus::idle;
  view.idleTitle = l.files_largeFilesTab();
  view.idleHint = l.files_largeFilesIdleHint();
  const bool complete = state.status() == LargeFilesStatus::complete;
  if (complete) view.notesText = coverageNote(state.coverage(), l);
  view.showIncomplete = complete && state.files().isEmpty() && !view.notesText.isEmpty();
  view.showNotes = !view.notesText.isEmpty() && !view.showIncomplete;
  view.showNone = complete && state.visible().isEmpty() && !view.showIncomplete;
  view.noneText = l.files_noLargeFiles();
  view.showTable = complete && !state.visible().isEmpty();
  qint64 total = 0;
  int stale = 0;
  for (const LargeFileData& file : state.visible()) {
    total += saturatedToSigned(file.size());
    stale += file.stale() ? 1 : 0;
  }
  view.summary =
      l.files_largeFilesSummary(static_cast<int>(state.visible().size()), formatBytes(total));
  if (stale > 0) view.staleSummary = l.files_staleCount(stale);
  view.nameHeader = l.files_colName();
  view.sizeHeader = l.files_colSize();
  view.modifiedHeader = l.files_colModified();
  view.sortColumn = static_cast<int>(state.sortField());
  view.ascending = state.sortAscending();
  view.staleLabel = l.files_stale().toUpper();
  view.revealLabel = l.files_revealInFileManager(platform);
  view.copyLabel = l.files_copyPath();
  view.trashLabel = l.common_moveToTrash(platform);
  view.movingLabel = l.files_movingToTrash(platform);
  return view;
}

}  // namespace zt::app::files
