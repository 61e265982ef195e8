#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "shared/places/user_folders.h"

namespace zt::app {

// Declared here so that headers moc reads need not see the platform names.
enum class TarvoPlatform;

// Every browser, in the order the lists that show them follow.
inline constexpr std::array<BrowserKind, 9> kBrowsers{
    BrowserKind::safari,  BrowserKind::chrome, BrowserKind::chromium,
    BrowserKind::firefox, BrowserKind::brave,  BrowserKind::edge,
    BrowserKind::arc,     BrowserKind::opera,  BrowserKind::vivaldi,
};

// The value's name ("chrome"), the name people know the browser by ("Chrome") and the names
// its main process runs under, in lower case.
QString browserName(BrowserKind browser);
QString browserDisplayName(BrowserKind browser);
QStringList browserProcessNames(BrowserKind browser);

// How a browser's data folder is read.
enum class BrowserLayout { none, safari, chromium, firefox };

// One installed copy of a browser: its data folder (Chromium's user-data folder, the folder
// of Firefox's profiles, Safari's folder) and its cache folders.
struct BrowserInstall {
  QString dataFolder;
  QStringList cacheFolders;
  bool operator==(const BrowserInstall&) const = default;
};

// Where one browser keeps its data on one platform; no install where it has none.
struct BrowserPlaces {
  BrowserLayout layout = BrowserLayout::none;
  QList<BrowserInstall> installs;

  QStringList dataFolders() const;
  QStringList cacheFolders() const;
};

// The one table of browser places that the browser-data scan and the extension scan read. On
// macOS the folders of the user's Library. On Linux the browsers' own packages below the XDG
// configuration and cache folders (~/.mozilla for Firefox), then their snap copies below
// ~/snap/<name>/common and their flatpak copies below ~/.var/app/<id>; Safari and Arc have
// none there. Windows has no table here.
BrowserPlaces browserPlaces(BrowserKind browser, TarvoPlatform platform,
                            const UserFolders& folders);

}  // namespace zt::app
