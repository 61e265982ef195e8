#include "features/security/presenters/path_line_view.h"

#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::security {

QList<PathLineView> pathLines(const QStringList& paths, const AppLocalizations& l,
                              const std::optional<QString>& home) {
  QList<PathLineView> lines;
  for (const QString& path : paths) {
    const QString shown = oneLine(home ? tildePath(path, home) : path);
    lines.append({path, shown, l.securityTabs_removePath(shown)});
  }
  return lines;
}

}  // namespace zt::app::security
