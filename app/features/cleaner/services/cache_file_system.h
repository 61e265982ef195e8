#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

namespace zt::app::cleaner {

// One entry met while listing a cache folder.
struct CacheEntry {
  QString path;
  bool plainFile = false;  // a regular file, not a folder and not a symbolic link
  bool folder = false;     // a folder, not a symbolic link to one
};

struct CacheFileStatus {
  qint64 size = 0;
  QDateTime modified;
};

// A recursive listing in progress; answers nothing more once it is done or has failed.
class CacheWalk {
 public:
  virtual ~CacheWalk() = default;
  virtual std::optional<CacheEntry> next() = 0;
};

// The file-system reads of the interface-side cache scanners. Every path they take and give
// is a path text (shared/utils/path_text.h): what they offer is cleaned by the core under the
// very bytes they listed.
class CacheFileSystem {
 public:
  virtual ~CacheFileSystem() = default;
  // Whether a folder or a file exists at the path; throws when that cannot be told.
  virtual bool exists(const QString& path) const = 0;
  // Whether a folder exists at the path; throws when that cannot be told.
  virtual bool folderExists(const QString& path) const = 0;
  // Lists a folder and everything below it, without following symbolic links.
  virtual std::unique_ptr<CacheWalk> walk(const QString& folder) const = 0;
  // Lists only the folder's own entries, without following symbolic links.
  virtual std::unique_ptr<CacheWalk> list(const QString& folder) const = 0;
  // A small file's whole text as UTF-8; nothing when it is missing or cannot be read.
  virtual std::optional<QString> readText(const QString& path) const = 0;
  // The status of a file without following a final link; throws std::runtime_error with
  // the reason when it cannot be read.
  virtual CacheFileStatus status(const QString& path) const = 0;
  // False when a folder on the way to the path below the home folder (below "/" outside it),
  // or the path itself, is a symbolic link: a folder reached so is not walked.
  virtual bool reachedWithoutLinks(const QString& path, const QString& home) const = 0;
};

// The local file system.
class LocalCacheFileSystem : public CacheFileSystem {
 public:
  bool exists(const QString& path) const override;
  bool folderExists(const QString& path) const override;
  std::unique_ptr<CacheWalk> walk(const QString& folder) const override;
  std::unique_ptr<CacheWalk> list(const QString& folder) const override;
  std::optional<QString> readText(const QString& path) const override;
  CacheFileStatus status(const QString& path) const override;
  bool reachedWithoutLinks(const QString& path, const QString& home) const override;
};

}  // namespace zt::app::cleaner
