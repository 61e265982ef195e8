#include "features/cleaner/services/folder_size.h"

#include <stdexcept>

namespace zt::app::cleaner {

qint64 folderSize(const CacheFileSystem& files, const QString& folder) {
  qint64 total = 0;
  const auto walk = files.walk(folder);
  while (const auto entry = walk->next()) {
    if (!entry->plainFile) continue;
    try {
      total += files.status(entry->path).size;
    } catch (const std::exception&) {
      // Gone or unreadable since it was listed: it frees nothing.
    }
  }
  return total;
}

}  // namespace zt::app::cleaner
