#include "features/cleaner/services/trash_opener.h"

#include <QUrl>

#include "services/desktop_opener.h"

namespace zt::app::cleaner {

QString trashFilesFolder(const QString& home, const QString& xdgDataHome) {
  const QString data = xdgDataHome.startsWith(QLatin1Char('/'))
                           ? xdgDataHome
                           : home + QStringLiteral("/.local/share");
  return data + QStringLiteral("/Trash/files");
}

void openTrash(const std::optional<QString>& home) {
  if (!home || home->isEmpty()) return;
  kit::DesktopOpener& desktop = kit::DesktopOpener::current();
  if (desktop.openUrl(QUrl(QStringLiteral("trash:///")))) return;
  desktop.openUrl(
      QUrl::fromLocalFile(trashFilesFolder(*home, qEnvironmentVariable("XDG_DATA_HOME"))));
}

}  // namespace zt::app::cleaner
