#include "features/tools/presenters/hosts_tool_view.h"

#include "l10n/app_localizations.h"
#include "shared/utils/shown_name.h"

namespace zt::app::tools {
namespace {

HostsRowView rowOf(const HostsEntry& entry, int index) {
  HostsRowView row;
  row.index = index;
  if (entry.isBlank) {
    row.kind = QStringLiteral("blank");
  } else if (entry.isAddressLine()) {
    row.kind = QStringLiteral("entry");
    row.ip = shownPlainName(entry.ip);
    row.hostname = shownPlainName(entry.hostname);
    if (entry.comment && !entry.comment->isEmpty())
      row.comment = QStringLiteral("# ") + shownPlainName(*entry.comment);
    row.enabled = entry.enabled;
    row.system = entry.isSystemEntry();
  } else {
    // Comments and lines of any other form show their text; they go back as they were.
    row.kind = QStringLiteral("comment");
    row.comment = shownPlainName(entry.comment.value_or(QString()));
  }
  return row;
}

}  // namespace

HostsToolView hostsToolView(const HostsState& state, const AppLocalizations& l10n) {
  HostsToolView view;
  view.adminWarning = l10n.toolHosts_adminWarning();
  view.searchHint = l10n.toolHosts_search();
  view.addEntryLabel = l10n.toolHosts_addEntry();
  view.flushLabel = l10n.toolHosts_flushDns();
  view.reloadLabel = l10n.toolHosts_reload();
  view.reloadEnabled = !state.isLoading;
  view.ipHint = l10n.toolHosts_ipHint();
  view.hostnameHint = l10n.toolHosts_hostnameHint();
  view.commentHint = l10n.toolHosts_commentHint();
  view.addLabel = l10n.common_add();
  view.cancelLabel = l10n.common_cancel();
  int addressLines = 0;
  for (int index : state.filteredIndexes()) {
    const HostsEntry& entry = state.entries.at(index);
    addressLines += entry.isAddressLine() ? 1 : 0;
    view.rows.append(rowOf(entry, index));
  }
  view.count = l10n.toolHosts_entryCount(addressLines);
  if (state.isLoading) {
    view.body = QStringLiteral("loading");
  } else if (view.rows.isEmpty()) {
    view.body = QStringLiteral("empty");
    view.emptyText = state.searchQuery.isEmpty() ? l10n.toolHosts_none() : l10n.toolHosts_noMatch();
  } else {
    view.body = QStringLiteral("list");
  }
  view.systemBadge = l10n.toolHosts_system();
  view.removeTip = l10n.toolHosts_removeEntry();
  view.unsaved = state.hasUnsavedChanges;
  view.unsavedText = l10n.toolHosts_unsaved();
  view.saving = state.isSaving;
  view.saveLabel = state.isSaving ? l10n.toolHosts_saving() : l10n.toolHosts_saveChanges();
  view.flushedText = l10n.toolHosts_dnsFlushed();
  return view;
}

}  // namespace zt::app::tools
