#include "shared/utils/shred_listing.h"

#include <sys/stat.h>

#include <QFile>

namespace zt::app {

std::variant<qint64, ShredRefusal> shredListing(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return ShredRefusal::notAFile;
  }
  if (status.st_nlink > 1) return ShredRefusal::otherNames;
  return static_cast<qint64>(status.st_size);
}

}  // namespace zt::app
