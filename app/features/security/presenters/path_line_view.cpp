#include "features/security/presenters/path_line_view.h"

#include "l10n/app_localizations.h"

namespace zt::app::security {

QList<PathLineView> pathLines(const QStringList& shownPaths, const AppLocalizations& l) {
  QList<PathLineView> lines;
  for (const QString& path : shownPaths) lines.append({path, l.securityTabs_removePath(path)});
  return lines;
}

}  // namespace zt::app::security
