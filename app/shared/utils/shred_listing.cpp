#include "shared/utils/shred_listing.h"

#include <sys/stat.h>

#include "shared/utils/path_text.h"

namespace zt::app {

std::variant<ShredListable, ShredRefusal> shredListing(const QString& path) {
  const std::optional<QByteArray> native = nativePath(path);
  struct stat status {};
  if (!native || ::lstat(native->constData(), &status) != 0) return ShredRefusal::notAFile;
  if (S_ISLNK(status.st_mode)) return ShredRefusal::link;
  if (!S_ISREG(status.st_mode)) return ShredRefusal::notAFile;
  if (status.st_nlink > 1) return ShredRefusal::otherNames;
  return ShredListable{
      static_cast<qint64>(status.st_size),
      QString::number(status.st_dev) + QLatin1Char(':') + QString::number(status.st_ino)};
}

ShredBatch sortShredPaths(const QStringList& paths, const ShredListing& listing,
                          QSet<QString> listedKeys) {
  ShredBatch batch;
  for (const QString& path : paths) {
    const std::variant<ShredListable, ShredRefusal> found = listing(path);
    if (const ShredListable* file = std::get_if<ShredListable>(&found)) {
      if (listedKeys.contains(file->fileKey)) continue;
      listedKeys.insert(file->fileKey);
      batch.listable.append({path, *file});
    } else if (std::get<ShredRefusal>(found) == ShredRefusal::otherNames) {
      batch.otherNames.append(path);
    } else if (std::get<ShredRefusal>(found) == ShredRefusal::link) {
      batch.links.append(path);
    }
  }
  return batch;
}

}  // namespace zt::app
