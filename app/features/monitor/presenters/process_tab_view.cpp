#include "features/monitor/presenters/process_tab_view.h"

#include <algorithm>

#include "l10n/app_localizations.h"
#include "shared/utils/shown_name.h"

namespace zt::app::monitor {
namespace {

ProcessColumnView sortable(const QString& label, const QString& tooltip, ProcessSortField field,
                           int weight, const QString& key, const ProcessListState& state) {
  ProcessColumnView column{label,
                           tooltip,
                           static_cast<int>(field),
                           state.sortField == field,
                           state.sortDirection == SortDirection::ascending,
                           weight,
                           key};
  return column;
}

QString selectedName(const ProcessListState& state, const QList<ProcessEntry>& shown) {
  if (!state.selectedPid) return {};
  const auto found = std::find_if(shown.begin(), shown.end(), [&](const ProcessEntry& entry) {
    return entry.pid == *state.selectedPid;
  });
  return found == shown.end() ? QString() : nameInSentence(found->name);
}

}  // namespace

ProcessTabView processTabView(const ProcessListState& state, const QList<ProcessEntry>& shown,
                              const QString& platform, const AppLocalizations& l10n) {
  ProcessTabView view;
  view.searchHint = l10n.monitor_searchProcesses();
  view.count = l10n.monitor_processCount(static_cast<int>(shown.size()));
  view.refreshTooltip = l10n.common_refresh();
  view.showEnd = state.selectedPid.has_value();
  view.endLabel = l10n.monitor_forceQuitAction(platform);
  view.endTooltip = l10n.monitor_terminateProcess();
  view.terminateItem = l10n.monitor_terminateSigterm();
  view.forceItem = l10n.monitor_forceQuitMenu(platform);
  view.showThreads = std::any_of(shown.begin(), shown.end(), [](const ProcessEntry& entry) {
    return entry.threads.has_value();
  });
  view.columns << sortable(l10n.monitor_processName(), l10n.monitor_processNameTooltip(),
                           ProcessSortField::name, 4, QStringLiteral("name"), state)
               << sortable(l10n.monitor_processPid(), l10n.monitor_processPidTooltip(),
                           ProcessSortField::pid, 1, QStringLiteral("pid"), state)
               << sortable(l10n.monitor_processCpu(), l10n.monitor_processCpuTooltip(),
                           ProcessSortField::cpu, 2, QStringLiteral("cpu"), state)
               << sortable(l10n.monitor_processMemory(), l10n.monitor_processMemoryTooltip(),
                           ProcessSortField::memory, 2, QStringLiteral("memory"), state);
  if (view.showThreads) {
    view.columns << ProcessColumnView{l10n.monitor_threads(),   {}, -1, false, false, 1,
                                      QStringLiteral("threads")};
  }
  view.columns << ProcessColumnView{
      l10n.monitor_processStatus(), l10n.monitor_processStatusTooltip(), -1, false, false, 2,
      QStringLiteral("status")};
  view.copyPid = l10n.monitor_copyPid();
  view.copyName = l10n.monitor_copyProcessName();
  return view;
}

EndProcessDialogView endProcessDialogView(const ProcessListState& state,
                                          const QList<ProcessEntry>& shown, bool force,
                                          const QString& platform, const AppLocalizations& l10n) {
  const QString name = selectedName(state, shown);
  const int pid = static_cast<int>(state.selectedPid.value_or(0));
  EndProcessDialogView view;
  view.force = force;
  view.cancel = l10n.common_cancel();
  view.destructive = force;
  if (force) {
    view.title = l10n.monitor_forceQuitTitle(platform);
    view.body = l10n.monitor_forceQuitConfirm(platform, name, pid);
    view.confirm = l10n.monitor_forceQuitAction(platform);
  } else {
    view.title = l10n.monitor_terminateTitle();
    view.body = l10n.monitor_terminateConfirm(name, pid);
    view.confirm = l10n.monitor_terminate();
  }
  return view;
}

}  // namespace zt::app::monitor
