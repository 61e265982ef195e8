#include "features/tools/presenters/permissions_tool_view.h"

#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::tools {
namespace {

QList<PermissionRowView> gridRows(int mode, const AppLocalizations& l10n) {
  const QStringList letters{QStringLiteral("r"), QStringLiteral("w"), QStringLiteral("x")};
  const QStringList columns{l10n.toolPerms_read(), l10n.toolPerms_write(),
                            l10n.toolPerms_execute()};
  const QStringList who{l10n.toolPerms_owner(), l10n.toolPerms_group(), l10n.toolPerms_other()};
  QList<PermissionRowView> rows;
  for (int row = 0; row < 3; ++row) {
    PermissionRowView line{who.at(row), {}};
    for (int column = 0; column < 3; ++column) {
      const int bit = (04 >> column) << (3 * (2 - row));
      line.cells.append({letters.at(column), bit, (mode & bit) != 0,
                         who.at(row) + QLatin1Char(' ') + columns.at(column)});
    }
    rows.append(line);
  }
  return rows;
}

void fillEditor(PermissionsToolView& view, const PermissionsState& state,
                const AppLocalizations& l10n) {
  const FilePermInfo& info = *state.info;
  const int mode = state.effectiveMode().value_or(info.mode);
  view.name = info.name;
  view.path = info.path;
  if (!info.linkPath.isEmpty()) view.linkNote = l10n.toolPerms_openedThroughLink(info.linkPath);
  view.directory = info.isDirectory;
  view.kindBadge = info.isDirectory ? l10n.toolPerms_directory() : l10n.toolPerms_file();
  view.size = formatBytes(info.size);
  view.modified = info.modified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  view.rows = gridRows(mode, l10n);
  view.octal = paddedModeText(mode);
  view.symbolic = modeToSymbolic(mode);
  view.owner = info.owner;
  view.group = info.group;
  view.unsaved = state.hasUnsavedChange();
}

}  // namespace

PermissionsToolView permissionsToolView(const PermissionsState& state,
                                        const AppLocalizations& l10n) {
  PermissionsToolView view;
  view.adminWarning = l10n.toolPerms_adminWarning();
  view.pathHint = l10n.toolPerms_pathHint();
  view.fileLabel = l10n.toolPerms_file();
  view.folderLabel = l10n.toolPerms_folder();
  view.loading = state.isLoading;
  view.readingText = l10n.toolPerms_reading();
  view.idleTitle = l10n.toolPerms_idleTitle();
  view.idleHint = l10n.toolPerms_idleHintPosix();
  view.sizeLabel = l10n.toolPerms_size();
  view.modifiedLabel = l10n.toolPerms_modified();
  view.gridTitle = l10n.toolPerms_permissions();
  view.columns = {l10n.toolPerms_read(), l10n.toolPerms_write(), l10n.toolPerms_execute()};
  view.octalLabel = l10n.toolPerms_octal();
  view.symbolicLabel = l10n.toolPerms_symbolic();
  view.ownerLabel = l10n.toolPerms_owner();
  view.groupLabel = l10n.toolPerms_group();
  view.unsavedLabel = l10n.toolPerms_unsaved();
  view.recursiveLabel = l10n.toolPerms_applyRecursive();
  view.recursive = state.applyRecursive;
  view.saving = state.isSaving;
  view.applyLabel = state.isSaving ? l10n.toolPerms_applying() : l10n.toolPerms_apply();
  if (state.isLoading) {
    view.body = QStringLiteral("loading");
  } else if (state.info) {
    view.body = QStringLiteral("editor");
    fillEditor(view, state, l10n);
  } else {
    view.body = QStringLiteral("idle");
  }
  return view;
}

}  // namespace zt::app::tools
