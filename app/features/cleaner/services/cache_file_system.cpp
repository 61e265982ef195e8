#include "features/cleaner/services/cache_file_system.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "shared/utils/path_links.h"

namespace zt::app::cleaner {

namespace {

class LocalCacheWalk : public CacheWalk {
 public:
  LocalCacheWalk(const QString& folder, QDirIterator::IteratorFlags flags)
      : iterator_(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  flags) {}

  std::optional<CacheEntry> next() override {
    if (!iterator_.hasNext()) return std::nullopt;
    const QString path = iterator_.next();
    const QFileInfo info = iterator_.fileInfo();
    return CacheEntry{path, info.isFile() && !info.isSymLink(), info.isDir() && !info.isSymLink()};
  }

 private:
  QDirIterator iterator_;
};

}  // namespace

bool LocalCacheFileSystem::exists(const QString& path) const {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

bool LocalCacheFileSystem::folderExists(const QString& path) const {
  return QFileInfo(path).isDir();
}

std::unique_ptr<CacheWalk> LocalCacheFileSystem::walk(const QString& folder) const {
  return std::make_unique<LocalCacheWalk>(folder, QDirIterator::Subdirectories);
}

std::unique_ptr<CacheWalk> LocalCacheFileSystem::list(const QString& folder) const {
  return std::make_unique<LocalCacheWalk>(folder, QDirIterator::NoIteratorFlags);
}

std::optional<QString> LocalCacheFileSystem::readText(const QString& path) const {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return QString::fromUtf8(file.readAll());
}

CacheFileStatus LocalCacheFileSystem::status(const QString& path) const {
  QFileInfo info(path);
  info.setCaching(false);
  if (!info.exists() && !info.isSymLink()) throw std::runtime_error("no such file");
  return CacheFileStatus{info.size(), info.lastModified()};
}

bool LocalCacheFileSystem::reachedWithoutLinks(const QString& path, const QString& home) const {
  return !runsThroughLink(path, {home});
}

}  // namespace zt::app::cleaner
