#include "features/cleaner/services/cleanable_sizes.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

#include "features/cleaner/services/folder_size.h"

namespace zt::app::cleaner {
namespace {

// Where the package managers keep what they downloaded.
const char* const kPackageCaches[] = {
    "var/cache/apt/archives",  "var/cache/dnf",        "var/cache/libdnf5",
    "var/cache/zypp/packages", "var/cache/pacman/pkg",
};

bool folderExists(const CacheFileSystem& files, const QString& path) {
  try {
    return files.folderExists(path);
  } catch (const std::exception&) {
    return false;
  }
}

std::optional<qint64> packageCacheBytes(const CacheFileSystem& files, const QDir& root) {
  std::optional<qint64> total;
  for (const char* cache : kPackageCaches) {
    const QString folder = root.filePath(QString::fromLatin1(cache));
    if (!folderExists(files, folder)) continue;
    total = total.value_or(0) + folderSize(files, folder);
  }
  return total;
}

// "name_rev.snap" files whose revision is not the snap's current one.
std::optional<qint64> oldSnapBytes(const CacheFileSystem& files, const QDir& root) {
  const QString snaps = root.filePath(QStringLiteral("var/lib/snapd/snaps"));
  if (!folderExists(files, snaps)) return std::nullopt;
  qint64 total = 0;
  const auto listing = files.list(snaps);
  while (const auto entry = listing->next()) {
    const QString name = QFileInfo(entry->path).fileName();
    if (!entry->plainFile || !name.endsWith(QStringLiteral(".snap"))) continue;
    const QString stem = name.chopped(5);
    const qsizetype split = stem.lastIndexOf(QLatin1Char('_'));
    if (split <= 0) continue;
    const QString current =
        QFileInfo(root.filePath(QStringLiteral("snap/") + stem.left(split) + "/current"))
            .symLinkTarget();
    if (current.isEmpty() || QFileInfo(current).fileName() == stem.mid(split + 1)) continue;
    try {
      total += files.status(entry->path).size;
    } catch (const std::exception&) {
    }
  }
  return total;
}

}  // namespace

CleanableSizes measureLinuxCleanable(const CacheFileSystem& files, const QString& systemRoot) {
  const QDir root(systemRoot);
  CleanableSizes sizes;
  if (const auto bytes = packageCacheBytes(files, root)) {
    sizes.insert(MaintenanceActionType::cleanPackageCache, *bytes);
  }
  if (const auto bytes = oldSnapBytes(files, root)) {
    sizes.insert(MaintenanceActionType::removeOldSnaps, *bytes);
  }
  return sizes;
}

}  // namespace zt::app::cleaner
