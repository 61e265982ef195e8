#include "features/cleaner/services/browser_cleanup_service.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QSysInfo>
#include <QThreadPool>
#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "features/cleaner/services/folder_size.h"
#include "shared/places/firefox_profiles.h"

namespace zt::app::cleaner {
namespace {

bool isRealFolder(const QString& path) {
  const QFileInfo info(path);
  return info.isDir() && !info.isSymLink();
}

// The length of a regular file that is not a link; 0 for anything else.
qint64 fileLength(const QString& path) {
  const QFileInfo info(path);
  if (info.isSymLink() || !info.isFile()) return 0;
  return info.size();
}

// Whether anything, a dangling link included, sits at the path.
bool entryExists(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

// The text a symbolic link holds, as written; none for anything that is no link.
std::optional<QString> linkText(const QString& path) {
  QByteArray buffer(4096, '\0');
  const ssize_t length =
      ::readlink(QFile::encodeName(path).constData(), buffer.data(), size_t(buffer.size()));
  if (length < 0 || length >= buffer.size()) return std::nullopt;
  return QFile::decodeName(buffer.left(length));
}

// Whether another process holds a POSIX lock on the file, as a running Firefox does on its
// profile's .parentlock.
bool heldLocked(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct flock probe {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  const bool held = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  ::close(fd);
  return held;
}

QList<BrowserDataItem> mergedByKind(const QList<BrowserDataItem>& found) {
  QList<BrowserDataItem> merged;
  for (const BrowserDataItem& item : found) {
    auto same = std::find_if(merged.begin(), merged.end(),
                             [&](const BrowserDataItem& m) { return m.type == item.type; });
    if (same == merged.end()) {
      merged << item;
    } else {
      same->paths += item.paths;
      same->size += item.size;
    }
  }
  std::stable_sort(
      merged.begin(), merged.end(),
      [](const BrowserDataItem& a, const BrowserDataItem& b) { return a.size > b.size; });
  return merged;
}

QStringList folders(const QString& parent) {
  return QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                                QDir::Unsorted);
}

}  // namespace

LockOwnerProbe LockOwnerProbe::local() {
  return {&QSysInfo::machineHostName, [](qint64 pid) {
            const auto id = static_cast<pid_t>(pid);
            if (id <= 0 || id != pid) return true;  // no process of its own: cannot tell
            return ::kill(id, 0) == 0 || errno == EPERM;
          }};
}

bool chromiumLockHeld(const std::optional<QString>& linkTarget, const LockOwnerProbe& probe) {
  if (!linkTarget) return true;
  // The host name may hold "-" itself: the process id follows the last one.
  const qsizetype dash = linkTarget->lastIndexOf(QLatin1Char('-'));
  if (dash <= 0) return true;
  bool number = false;
  const qint64 pid = linkTarget->mid(dash + 1).toLongLong(&number);
  if (!number || pid <= 0) return true;
  if (linkTarget->left(dash) != probe.hostName()) return true;
  return probe.processAlive(pid);
}

BrowserCleanupService::BrowserCleanupService(UserFolders folders, TarvoPlatform platform,
                                             LockOwnerProbe lockOwner)
    : folders_(std::move(folders)), platform_(platform), lockOwner_(std::move(lockOwner)) {}

BrowserScanResult BrowserCleanupService::scanBrowserData() const {
  BrowserScanResult result;
  for (BrowserKind browser : kBrowsers) {
    try {
      const QList<BrowserDataItem> found = scanBrowser(browser);
      if (!found.isEmpty()) result.append({browser, mergedByKind(found)});
    } catch (const std::exception&) {
      // A browser that cannot be read is left out.
    }
  }
  return result;
}

QFuture<BrowserScanResult> BrowserCleanupService::scanBrowserDataAsync() const {
  auto promise = std::make_shared<QPromise<BrowserScanResult>>();
  promise->start();
  QFuture<BrowserScanResult> future = promise->future();
  QThreadPool::globalInstance()->start([promise, self = *this] {
    promise->addResult(self.scanBrowserData());
    promise->finish();
  });
  return future;
}

QList<BrowserDataItem> BrowserCleanupService::scanBrowser(BrowserKind browser) const {
  const BrowserPlaces places = browserPlaces(browser, platform_, folders_);
  QList<BrowserDataItem> found = scanCacheRoots(browser, places);
  for (const QString& data : places.dataFolders()) {
    if (!isRealFolder(data)) continue;
    switch (places.layout) {
      case BrowserLayout::firefox:
        found += scanFirefoxProfiles(data);
        break;
      case BrowserLayout::safari:
        found += scanSafari();
        break;
      case BrowserLayout::chromium:
        for (const QString& profile : chromiumProfiles(data)) {
          found += scanChromiumProfile(browser, profile);
        }
        break;
      case BrowserLayout::none:
        break;
    }
  }
  return found;
}

QList<BrowserDataItem> BrowserCleanupService::scanCacheRoots(BrowserKind browser,
                                                             const BrowserPlaces& places) const {
  QStringList kept;
  qint64 total = 0;
  for (const QString& folder : places.cacheFolders()) {
    if (folder.isEmpty() || !isRealFolder(folder)) continue;
    const qint64 size = folderSize(files_, folder);
    if (size <= 0) continue;
    kept << folder;
    total += size;
  }
  if (kept.isEmpty() || total == 0) return {};
  return {BrowserDataItem{browser, BrowserDataType::cache, kept, total}};
}

namespace {

// Adds an item for a file of at least one byte, or a folder holding at least one byte.
void addFile(QList<BrowserDataItem>& items, BrowserKind browser, BrowserDataType type,
             const QString& path) {
  const qint64 size = fileLength(path);
  if (size >= 1) items << BrowserDataItem{browser, type, {path}, size};
}

void addFolder(QList<BrowserDataItem>& items, BrowserKind browser, BrowserDataType type,
               const QString& path, const CacheFileSystem& files) {
  if (!isRealFolder(path)) return;
  const qint64 size = folderSize(files, path);
  if (size > 0) items << BrowserDataItem{browser, type, {path}, size};
}

}  // namespace

QList<BrowserDataItem> BrowserCleanupService::scanChromiumProfile(BrowserKind browser,
                                                                  const QString& profile) const {
  const QDir p(profile);
  QList<BrowserDataItem> items;
  // Only the first cache folder that exists is measured, even when it is empty.
  for (const char* cache : {"Cache/Cache_Data", "Cache"}) {
    const QString folder = p.filePath(QString::fromLatin1(cache));
    if (!isRealFolder(folder)) continue;
    addFolder(items, browser, BrowserDataType::cache, folder, files_);
    break;
  }
  addFile(items, browser, BrowserDataType::cookies, p.filePath(QStringLiteral("Cookies")));
  addFile(items, browser, BrowserDataType::history, p.filePath(QStringLiteral("History")));
  addFolder(items, browser, BrowserDataType::sessions, p.filePath(QStringLiteral("Sessions")),
            files_);
  addFolder(items, browser, BrowserDataType::localStorage,
            p.filePath(QStringLiteral("Local Storage")), files_);
  addFolder(items, browser, BrowserDataType::serviceWorkers,
            p.filePath(QStringLiteral("Service Worker")), files_);
  return items;
}

QList<BrowserDataItem> BrowserCleanupService::scanSafari() const {
  const QString home = folders_.home;
  QList<BrowserDataItem> items;
  addFile(items, BrowserKind::safari, BrowserDataType::cookies,
          home + QStringLiteral("/Library/Cookies/Cookies.binarycookies"));
  addFile(items, BrowserKind::safari, BrowserDataType::history,
          home + QStringLiteral("/Library/Safari/History.db"));
  addFolder(items, BrowserKind::safari, BrowserDataType::localStorage,
            home + QStringLiteral("/Library/Safari/LocalStorage"), files_);
  return items;
}

QStringList BrowserCleanupService::firefoxProfiles(const QString& profiles) const {
  QStringList found;
  if (const auto named = firefoxIniProfiles(profiles)) {
    for (const FirefoxProfile& profile : *named) {
      if (isRealFolder(profile.folder)) found << profile.folder;
    }
    return found;
  }
  for (const QString& name : folders(profiles)) {
    if (name.contains(QStringLiteral(".default"))) found << QDir(profiles).filePath(name);
  }
  return found;
}

QList<BrowserDataItem> BrowserCleanupService::scanFirefoxProfiles(const QString& profiles) const {
  QList<BrowserDataItem> items;
  const BrowserKind fx = BrowserKind::firefox;
  for (const QString& profile : firefoxProfiles(profiles)) {
    const QDir p(profile);
    addFolder(items, fx, BrowserDataType::cache, p.filePath(QStringLiteral("cache2")), files_);
    addFile(items, fx, BrowserDataType::cookies, p.filePath(QStringLiteral("cookies.sqlite")));
    addFile(items, fx, BrowserDataType::history, p.filePath(QStringLiteral("places.sqlite")));
    addFolder(items, fx, BrowserDataType::sessions,
              p.filePath(QStringLiteral("sessionstore-backups")), files_);
    addFile(items, fx, BrowserDataType::localStorage,
            p.filePath(QStringLiteral("webappsstore.sqlite")));
  }
  return items;
}

QSet<BrowserKind> BrowserCleanupService::lockedBrowsers() const {
  QSet<BrowserKind> locked;
  for (BrowserKind browser : kBrowsers) {
    const BrowserPlaces places = browserPlaces(browser, platform_, folders_);
    for (const QString& folder : places.dataFolders()) {
      if (dataInUse(places.layout, folder)) locked.insert(browser);
    }
  }
  return locked;
}

bool BrowserCleanupService::dataInUse(BrowserLayout layout, const QString& dataFolder) const {
  const QDir data(dataFolder);
  const QString singleton = data.filePath(QStringLiteral("SingletonLock"));
  if (layout == BrowserLayout::chromium && entryExists(singleton) &&
      chromiumLockHeld(linkText(singleton), lockOwner_)) {
    return true;
  }
  if (layout != BrowserLayout::firefox || !isRealFolder(dataFolder)) return false;
  for (const QString& profile : firefoxProfiles(dataFolder)) {
    const QDir p(profile);
    if (entryExists(p.filePath(QStringLiteral("lock"))) ||
        heldLocked(p.filePath(QStringLiteral(".parentlock")))) {
      return true;
    }
  }
  return false;
}

QStringList chromiumProfiles(const QString& dataFolder) {
  const QDir data(dataFolder);
  QStringList profiles;
  if (isRealFolder(data.filePath(QStringLiteral("Default")))) {
    profiles << data.filePath(QStringLiteral("Default"));
  }
  for (const QString& name : folders(dataFolder)) {
    if (name.startsWith(QStringLiteral("Profile "))) profiles << data.filePath(name);
  }
  return profiles;
}

QStringList browserCleanPaths(const QStringList& paths) {
  QStringList out;
  for (const QString& path : paths) {
    const QFileInfo info(path);
    if (info.isSymLink()) continue;
    if (info.isDir()) {
      QDir folder(path);
      if (!folder.isReadable()) {
        throw std::runtime_error(("cannot list " + path).toStdString());
      }
      for (const QString& name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                  QDir::NoDotAndDotDot)) {
        out << folder.filePath(name);
      }
    } else if (info.isFile()) {
      out << path << path + QStringLiteral("-journal") << path + QStringLiteral("-wal")
          << path + QStringLiteral("-shm");
    }
  }
  return out;
}

}  // namespace zt::app::cleaner
