#include "features/security/services/user_places.h"

#include <unistd.h>

#include <QDir>
#include <QStandardPaths>

#include "core/shell/services/platform_paths.h"
#include "core/shell/services/tarvo_platform.h"

namespace zt::app::security {

namespace {

// The folder user-dirs.dirs names for `location`, else `usual` below the home folder. A
// relative setting names no folder, as xdg-user-dirs itself reads it.
QString userFolder(QStandardPaths::StandardLocation location, const QString& home,
                   const QString& usual) {
  const QString folder = QStandardPaths::writableLocation(location);
  if (folder.isEmpty() || QDir::isRelativePath(folder)) return home + QLatin1Char('/') + usual;
  return folder;
}

}  // namespace

std::optional<QString> userDownloadsFolder() {
  const QString home = QDir::homePath();
  if (home.isEmpty()) return std::nullopt;
  return userFolder(QStandardPaths::DownloadLocation, home, QStringLiteral("Downloads"));
}

MalwareScanPlaces processScanPlaces() {
  MalwareScanPlaces places =
      MalwareScanPlaces::fromEnvironment(currentPlatform(), &PlatformPaths::processEnvironment);
  if (places.platform != TarvoPlatform::linux) return places;
  places.downloads = userDownloadsFolder().value_or(places.downloads);
  places.desktop =
      userFolder(QStandardPaths::DesktopLocation, places.home, QStringLiteral("Desktop"));
  places.documents =
      userFolder(QStandardPaths::DocumentsLocation, places.home, QStringLiteral("Documents"));
  places.userId = ::getuid();
  return places;
}

}  // namespace zt::app::security
