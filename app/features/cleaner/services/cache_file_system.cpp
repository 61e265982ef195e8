#include "features/cleaner/services/cache_file_system.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <QList>
#include <stdexcept>

#include "shared/utils/path_links.h"
#include "shared/utils/path_text.h"

namespace zt::app::cleaner {

namespace {

// A listing by the names' bytes, links never followed; entries come back as path texts, so a
// name that is not UTF-8 is sized, offered and cleaned as itself.
class LocalCacheWalk : public CacheWalk {
 public:
  LocalCacheWalk(const QString& folder, bool recursive) : recursive_(recursive) {
    if (const std::optional<QByteArray> native = nativePath(folder)) pending_.append(*native);
  }

  std::optional<CacheEntry> next() override {
    for (;;) {
      if (names_.isEmpty()) {
        if (pending_.isEmpty()) return std::nullopt;
        listFolder(pending_.takeFirst());
        continue;
      }
      const QByteArray path = names_.takeFirst();
      struct stat status {};
      if (::lstat(path.constData(), &status) != 0) continue;
      const bool folder = S_ISDIR(status.st_mode);
      if (folder && recursive_) pending_.prepend(path);
      return CacheEntry{pathText(path), S_ISREG(status.st_mode), folder};
    }
  }

 private:
  void listFolder(const QByteArray& folder) {
    DIR* listing = ::opendir(folder.constData());
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing)) {
      const QByteArray name(entry->d_name);
      if (name == "." || name == "..") continue;
      names_.append(folder.endsWith('/') ? folder + name : folder + '/' + name);
    }
    ::closedir(listing);
  }

  bool recursive_;
  QList<QByteArray> pending_;  // folders still to list
  QList<QByteArray> names_;    // entries of the folder being listed
};

}  // namespace

bool LocalCacheFileSystem::exists(const QString& path) const {
  return entryStatus(path).has_value();
}

bool LocalCacheFileSystem::folderExists(const QString& path) const {
  const std::optional<QByteArray> native = nativePath(path);
  struct stat status {};
  return native && ::stat(native->constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::unique_ptr<CacheWalk> LocalCacheFileSystem::walk(const QString& folder) const {
  return std::make_unique<LocalCacheWalk>(folder, true);
}

std::unique_ptr<CacheWalk> LocalCacheFileSystem::list(const QString& folder) const {
  return std::make_unique<LocalCacheWalk>(folder, false);
}

std::optional<QString> LocalCacheFileSystem::readText(const QString& path) const {
  const std::optional<QString> qt = qtPath(path);
  if (!qt) return std::nullopt;
  QFile file(*qt);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return QString::fromUtf8(file.readAll());
}

CacheFileStatus LocalCacheFileSystem::status(const QString& path) const {
  const std::optional<struct stat> status = entryStatus(path);
  if (!status) throw std::runtime_error("no such file");
  return CacheFileStatus{qint64(status->st_size),
                         QDateTime::fromSecsSinceEpoch(status->st_mtim.tv_sec)};
}

bool LocalCacheFileSystem::reachedWithoutLinks(const QString& path, const QString& home) const {
  return !runsThroughLink(path, {home});
}

}  // namespace zt::app::cleaner
