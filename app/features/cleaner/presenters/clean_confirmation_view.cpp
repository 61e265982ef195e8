#include "features/cleaner/presenters/clean_confirmation_view.h"

#include <QSet>

#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "theme/zm_glyph.h"

namespace zt::app::cleaner {

CleanPreview previewClean(const ScanResultsState& results) {
  CleanPreview preview;
  if (!results.result) return preview;
  const QStringList paths = results.selectedFilePaths();
  const QSet<QString> selected(paths.begin(), paths.end());
  for (const CategoryResult& category : results.result->categories) {
    CleanPreview::Row row{category.category, 0};
    bool any = false;
    for (const JunkFile& file : category.files) {
      if (!selected.contains(file.path)) continue;
      any = true;
      row.bytes += file.size;
      (file.toolCommand ? preview.commandCount : preview.plainCount) += 1;
    }
    if (!any) continue;
    preview.totalBytes += row.bytes;
    preview.rows << row;
  }
  return preview;
}

CleanConfirmationView cleanConfirmationView(const CleanPreview& preview, bool toTrash,
                                            const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  const bool plain = preview.plainCount > 0;
  const int commands = countArgument(preview.commandCount);
  // What is selected are items (a folder is one), not the files inside them.
  const QString files = l10n.cleaner_itemCount(countArgument(preview.plainCount));

  CleanConfirmationView view;
  view.title = l10n.cleaner_confirmTitle(formatBytes(preview.totalBytes));
  view.body = !plain    ? l10n.cleaner_confirmToolRemovals(commands)
              : toTrash ? l10n.cleaner_confirmBodyTrash(context.platform, files)
                        : l10n.cleaner_confirmBodyDelete(files);
  for (const CleanPreview::Row& row : preview.rows) {
    view.rows << JunkSizedLine{categoryLabel(row.category, context), formatBytes(row.bytes)};
  }
  view.whereVisible = plain;
  view.whereIcon = toTrash ? kit::ZmGlyph::Trash2 : kit::ZmGlyph::AlertOctagon;
  view.whereText = toTrash ? l10n.cleaner_confirmWhereTrash(context.platform)
                           : l10n.cleaner_confirmWhereDelete();
  view.toolsVisible = plain && commands > 0;
  view.toolsText = l10n.cleaner_confirmToolRemovals(commands);
  view.cancelLabel = l10n.common_cancel();
  // The button names what happens to each kind: the Trash (or deletion) for the files, their
  // own tools for the rest.
  if (!plain) {
    view.okLabel = l10n.cleaner_confirmOkTools(commands);
  } else if (commands > 0) {
    view.okLabel = toTrash ? l10n.cleaner_confirmOkTrashAndTools(context.platform, files, commands)
                           : l10n.cleaner_confirmOkDeleteAndTools(files, commands);
  } else {
    view.okLabel = toTrash ? l10n.cleaner_confirmOkTrash(context.platform, files)
                           : l10n.cleaner_confirmOkDelete(files);
  }
  view.toTrash = toTrash;
  return view;
}

}  // namespace zt::app::cleaner
