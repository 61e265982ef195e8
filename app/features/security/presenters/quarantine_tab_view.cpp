#include "features/security/presenters/quarantine_tab_view.h"

#include "features/security/models/threat_text.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "shared/utils/local_dates.h"
#include "shared/utils/shown_name.h"

namespace zt::app::security {

// A path text names its folders with "/" alone: a backslash is part of a name (doubled in the
// text), so the name is never cut there.
QString quarantineFileName(const QString& path) {
  const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  return oneLine(parts.isEmpty() ? path : parts.last());
}

QString quarantineFromText(const QString& path, const std::optional<QString>& home) {
  const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
  return oneLine(tildePath(cut <= 0 ? path : path.left(cut), home));
}

QString confirmDeleteText(const QString& name, const AppLocalizations& l) {
  return l.quarantine_confirmDelete(nameInSentence(name));
}

QString confirmDeleteAllText(int count, const AppLocalizations& l) {
  return l.quarantine_confirmDeleteAll(l.cleaner_fileCount(count));
}

QuarantineTabView quarantineTabView(const QuarantineState& state,
                                    const QuarantineViewContext& context) {
  const AppLocalizations& l = context.l10n;
  QuarantineTabView view;
  view.empty = state.quarantinedFiles.isEmpty();
  view.emptyTitle = l.quarantine_emptyTitle();
  view.emptyBody = l.quarantine_emptyBody(context.keepDays);
  view.goToMalwareLabel = l.quarantine_goToMalware();
  view.deleteAllLabel = l.quarantine_deleteAll();
  view.columns = {l.quarantine_colFile(), l.quarantine_colFrom(), l.quarantine_colWhy(),
                  l.quarantine_colWhen(), l.quarantine_colSize()};
  view.restoreLabel = l.quarantine_restore();
  view.deleteLabel = l.common_delete();
  view.cancelLabel = l.common_cancel();
  qint64 total = 0;
  for (const QuarantinedFile& file : state.quarantinedFiles) {
    const qint64 size = context.sizeOf(file.quarantinePath);
    total += size;
    view.rows.append({file.quarantinePath, quarantineFileName(file.originalPath),
                      quarantineFromText(file.originalPath, context.home),
                      threatNameText(l, file.threatName),
                      shortMonthDay(file.quarantinedAt.date(), context.locale), formatBytes(size)});
  }
  view.summary = l.quarantine_summary(l.cleaner_fileCount(int(state.quarantinedFiles.size())),
                                      formatBytes(total), context.keepDays);
  return view;
}

}  // namespace zt::app::security
