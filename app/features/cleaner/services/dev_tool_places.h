#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/shell/services/tarvo_platform.h"
#include "shared/places/user_folders.h"

namespace zt::app::cleaner {

// An IDE vendor's folder whose product folders hold caches or logs.
struct IdeRoot {
  QString folder;
  QString vendor;  // "JetBrains" or "Google"
};

// One folder of a VS Code family editor, with the tool name its items carry.
struct EditorPath {
  QString path;
  QString tool;
};

// Where the developer-tool cache scan looks on one platform. On macOS the folders of the
// user's Library; on Linux the IDEs' and editors' caches below the XDG cache and
// configuration folders, the ones the core's user-cache scan leaves to this scan.
struct DevToolPlaces {
  QStringList dockerMarks;    // Docker Desktop counts as installed when one is a folder
  QStringList dockerFolders;  // walked when it is
  QList<EditorPath> editorPaths;
  QList<IdeRoot> ideCacheRoots;
  QList<IdeRoot> ideLogRoots;
  QStringList zedFolders;
  QString netBeansCacheRoot;  // empty: none on this platform
  QString netBeansUserRoot;
};

DevToolPlaces devToolPlaces(TarvoPlatform platform, const UserFolders& folders);

}  // namespace zt::app::cleaner
