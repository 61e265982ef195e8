#pragma once

#include <QString>
#include <QStringList>

#include "core/shell/services/tarvo_platform.h"
#include "features/cleaner/services/user_folders.h"

namespace zt::app::cleaner {

// How a browser's data folder is read.
enum class BrowserLayout { none, safari, chromium, firefox };

// Where one browser keeps its data on one platform: the data folder (Chromium's user-data
// folder, Firefox's profiles folder, Safari's folder) and its cache folders.
struct BrowserPlaces {
  QString dataFolder;  // empty: the browser has none on this platform
  QStringList cacheFolders;
  BrowserLayout layout = BrowserLayout::none;
};

// On macOS the folders of the user's Library; on Linux the browsers' folders below the
// XDG configuration and cache folders (~/.mozilla for Firefox); Safari and Arc have
// none there. Windows has no table here.
BrowserPlaces browserPlaces(BrowserKind browser, TarvoPlatform platform,
                            const UserFolders& folders);

}  // namespace zt::app::cleaner
