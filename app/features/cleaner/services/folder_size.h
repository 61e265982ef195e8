#pragma once

#include <QString>

#include "features/cleaner/services/cache_file_system.h"

namespace zt::app::cleaner {

// The bytes of the regular files in a folder and below it. Symbolic links are never
// followed, so a link cycle cannot trap the walk and only what removing the folder frees
// is counted. A file that cannot be read adds nothing; a folder that cannot be listed
// gives what was counted so far.
qint64 folderSize(const CacheFileSystem& files, const QString& folder);

}  // namespace zt::app::cleaner
