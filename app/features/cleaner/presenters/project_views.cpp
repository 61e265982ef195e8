#include "features/cleaner/presenters/project_views.h"

#include <algorithm>

#include "features/cleaner/models/project_kind.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "shared/utils/shown_name.h"

namespace zt::app::cleaner {
namespace {

constexpr int kIdleChoices[] = {7, 30, 90, 180, 365};

void describeHeader(ProjectsTabView& view, const ProjectsState& state,
                    const AppLocalizations& l10n) {
  view.title = l10n.cleaner_tabProjects();
  view.showSummary = state.projects && !state.projects->isEmpty() && !state.isScanning;
  view.summary = l10n.cleaner_projectsSummary(
      countArgument(state.projects ? state.projects->size() : 0), formatBytes(state.totalSize()));
  view.note = l10n.cleaner_projectsDefaultNote();
  view.selectLabel =
      state.selected.isEmpty() ? l10n.cleaner_selectAll() : l10n.cleaner_deselectAll();
  view.hasFolders = !state.roots.isEmpty();
  QList<int> days(std::begin(kIdleChoices), std::end(kIdleChoices));
  if (!days.contains(state.idleDays)) days << state.idleDays;
  for (int choice : days) {
    view.idleChoices << ProjectsIdleChoice{choice, l10n.cleaner_projectsIdleChoice(choice)};
  }
  view.idleDays = state.idleDays;
  view.controlsEnabled = !state.busy();
  view.scanning = state.isScanning;
  view.scanLabel = state.isScanning ? l10n.cleaner_stopScan()
                   : state.projects ? l10n.triage_scanAgain()
                                    : l10n.cleaner_scan();
  view.scanEnabled = state.isScanning ? !state.stopping : !state.isCleaning;
  view.foldersCaption = l10n.cleaner_projectsFolders();
  for (const QString& root : state.roots) {
    view.folders << ProjectFolderChip{
        root, l10n.cleaner_projectsRemoveFolder(nameInSentence(fileName(root)))};
  }
  view.addFolderLabel = l10n.cleaner_projectsAddFolder();
}

void describeContent(ProjectsTabView& view, const ProjectsState& state,
                     const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  if (state.roots.isEmpty()) {
    view.content = QStringLiteral("intro");
    view.panelTitle = l10n.cleaner_projectsIntroTitle();
    view.panelBody = l10n.cleaner_projectsIntroBody();
  } else if (state.isScanning) {
    view.content = QStringLiteral("scanning");
    view.panelTitle = l10n.cleaner_projectsScanning();
    view.entriesRead = l10n.cleaner_entriesRead(decimalText(state.entriesRead, context));
    view.currentPath = state.currentPath;
  } else if (state.scanFailed) {
    view.content = QStringLiteral("failed");
    view.panelTitle = l10n.cleaner_projectsScanFailed();
    view.panelBody = state.roots.join(QLatin1Char('\n'));
  } else if (!state.projects) {
    view.content = QStringLiteral("notScanned");
    view.panelTitle = l10n.cleaner_projectsNotScannedTitle();
    view.panelBody = l10n.cleaner_projectsNotScannedBody();
  } else if (state.projects->isEmpty()) {
    view.content = QStringLiteral("empty");
    view.panelTitle = l10n.cleaner_projectsEmptyTitle();
    view.panelBody = l10n.cleaner_projectsEmptyBody(state.idleDays);
  } else {
    view.content = QStringLiteral("list");
    for (const IdleProject& project : *state.projects) {
      view.rows << projectRowView(project, state.selected.contains(project.path), context);
    }
  }
}

}  // namespace

ProjectRowView projectRowView(const IdleProject& project, bool selected,
                              const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  ProjectRowView row;
  row.path = project.path;
  row.key = QStringLiteral("cleaner.projects.row.") + project.path;
  row.name = oneLine(fileName(project.path));
  QStringList kinds;
  for (const QString& kind : project.kinds) kinds << projectKindLabel(kind);
  row.kinds = kinds.join(QStringLiteral(" · "));
  QStringList outputs;
  for (const ProjectOutput& output : project.outputs) {
    outputs << fileName(output.path) + QStringLiteral("  ") + formatBytes(output.size);
    if (fileName(output.path) == QStringLiteral(".venv"))
      row.venvNote = l10n.cleaner_projectsVenvNote();
  }
  row.outputs = outputs.join(QStringLiteral("   ·   "));
  const qint64 seconds = context.now.toSecsSinceEpoch() - project.lastChange;
  row.lastChange =
      l10n.cleaner_projectsLastChange(countArgument(std::max<qint64>(0, seconds) / 86400));
  row.size = formatBytes(project.reclaimableBytes);
  row.selected = selected;
  row.accessibleName = row.name + QStringLiteral(", ") + row.size + QStringLiteral(", ") +
                       (selected ? l10n.cleaner_selected() : l10n.cleaner_notSelected());
  return row;
}

ProjectsTabView projectsTabView(const ProjectsState& state, const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  ProjectsTabView view;
  describeHeader(view, state, l10n);
  if (!state.busy()) {
    if (state.cleanedCount > 0) {
      view.cleanedText = l10n.cleaner_projectsCleaned(countArgument(state.cleanedCount),
                                                      formatBytes(state.cleanedBytes));
    }
    if (state.failedCount > 0)
      view.failedText = l10n.cleaner_projectsCleanFailed(state.failedCount);
  }
  describeContent(view, state, context);
  view.showFooter = !state.selected.isEmpty();
  view.selectedSummary = l10n.cleaner_projectsSelectedSummary(countArgument(state.selected.size()),
                                                              formatBytes(state.selectedSize()));
  view.cleaning = state.isCleaning;
  view.cleanLabel = state.isCleaning ? l10n.cleaner_cleaningShort()
                                     : l10n.cleaner_cleanSize(formatBytes(state.selectedSize()));
  return view;
}

TabConfirmView projectsConfirmView(const ProjectsState& state, bool toTrash,
                                   const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  const int count = countArgument(state.selected.size());
  const QString size = formatBytes(state.selectedSize());
  return {l10n.cleaner_projectsConfirmTitle(),
          toTrash ? l10n.cleaner_projectsConfirmTrash(context.platform, count, size)
                  : l10n.cleaner_projectsConfirmDelete(count, size),
          l10n.common_cancel(), l10n.cleaner_clean()};
}

}  // namespace zt::app::cleaner
