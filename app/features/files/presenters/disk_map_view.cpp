#include "features/files/presenters/disk_map_view.h"

#include <algorithm>
#include <limits>

#include "features/files/models/disk_tree.h"
#include "features/files/models/file_types.h"
#include "features/files/models/scan_coverage.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::files {

namespace {

QString shareText(double percent) { return formatDecimal(percent, 1) + QLatin1Char('%'); }

}  // namespace

QString cellName(const DiskNodeData& node, const AppLocalizations& l) {
  if (isSetAsideBucket(node)) return l.files_diskMapSetAside(saturatedToInt(node.fileCount()));
  if (isFileBucket(node)) return l.files_diskMapFileBucket(saturatedToInt(node.fileCount()));
  return oneLine(node.name());
}

QString hoverLine(const DiskNodeData& node, const AppLocalizations& l) {
  return cellName(node, l) + QStringLiteral(" · ") + formatBytes(saturatedToSigned(node.size())) +
         QStringLiteral(" · ") + l.files_fileCount(saturatedToInt(node.fileCount()));
}

QList<LegendChip> legendChips(const std::optional<QMap<int, double>>& shares,
                              const AppLocalizations& l) {
  QList<LegendChip> chips;
  for (int fileClass = 0; fileClass < kFileClassCount; ++fileClass) {
    QString label = fileTypeLabel(l, fileClass);
    if (shares) {
      const double share = shares->value(fileClass, 0.0);
      if (share <= 0) continue;
      label += QLatin1Char(' ') + shareText(share);
    }
    chips.append({fileTypeColor(fileClass, true), fileTypeColor(fileClass, false), label});
  }
  return chips;
}

DiskMapView diskMapView(const DiskMapState& state, const AppLocalizations& l) {
  DiskMapView view;
  view.path = state.path;
  view.pathLabel = l.files_diskMapPathLabel();
  view.pathHint = l.files_diskMapPathHint();
  view.scanning = state.status == DiskMapStatus::scanning;
  view.scanLabel = view.scanning ? l.common_scanning() : l.common_scan();
  view.stopLabel = l.common_cancel();
  view.scanningText = l.files_diskMapScanning();
  view.emptyTitle = l.files_diskMapTab();
  view.emptyHint = l.files_diskMapEmptyHint();
  view.treemapLabel = l.files_diskMapTreemapLabel();
  view.backLabel = l.common_back();
  const std::optional<DiskNodeData> current = state.currentNode();
  if (state.status == DiskMapStatus::error) {
    view.showError = true;
    view.errorText = state.folderFailure ? folderFailureText(*state.folderFailure, l)
                                         : state.errorMessage.value_or(l.common_unknownError());
    if (view.errorText.isEmpty()) view.errorText = l.common_unknownError();
  } else if (!view.scanning && current) {
    view.showMap = true;
    view.headerName = oneLine(current->name());
    view.headerSize = formatBytes(saturatedToSigned(current->size()));
    view.headerCount = l.files_fileCount(saturatedToInt(current->fileCount()));
    view.notesText = coverageNote(state.coverage, l);
  } else if (!view.scanning) {
    view.showEmpty = true;
  }
  view.showCrumbs = !state.drillStack.isEmpty();
  view.rootCrumb = oneLine(state.rootNode ? state.rootNode->name() : state.path);
  view.rootCrumbName = l.files_diskMapNavigateTo(view.rootCrumb);
  for (int i = 0; i < state.drillStack.size(); ++i) {
    const QString name = oneLine(state.drillStack.at(i).name());
    view.crumbs.append(
        {name, l.files_diskMapNavigateTo(name), i, i == state.drillStack.size() - 1});
  }
  view.showLegend = state.status == DiskMapStatus::complete && current.has_value();
  if (view.showLegend) view.legend = legendChips(fileTypePercentages(*current), l);
  return view;
}

DiskMapCellMenu diskMapCellMenu(const DiskNodeData& node, const std::optional<QString>& refusal,
                                const AppLocalizations& l, const QString& platform) {
  DiskMapCellMenu menu;
  menu.revealLabel = l.files_revealInFileManager(platform);
  menu.showCopyAndTrash = !isFileBucket(node);
  menu.copyLabel = l.files_copyPath();
  menu.trashLabel = l.common_moveToTrash(platform);
  menu.trashEnabled = !refusal.has_value();
  if (refusal) menu.refusalText = l.files_diskMapTrashRefused(*refusal);
  return menu;
}

}  // namespace zt::app::files
