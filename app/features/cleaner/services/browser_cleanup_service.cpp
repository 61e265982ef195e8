#include "features/cleaner/services/browser_cleanup_service.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QPromise>
#include <QSysInfo>
#include <QThreadPool>
#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "bridge/api.h"
#include "features/cleaner/services/folder_size.h"
#include "shared/places/firefox_profiles.h"
#include "shared/utils/path_text.h"

namespace zt::app::cleaner {
namespace {

// Every path here is a path text (shared/utils/path_text.h): the files it offers are the ones
// the core cleans, by their own bytes.

bool isRealFolder(const QString& path) {
  const std::optional<struct stat> status = entryStatus(path);
  return status && S_ISDIR(status->st_mode);
}

// The length of a regular file that is not a link; 0 for anything else.
qint64 fileLength(const QString& path) {
  const std::optional<struct stat> status = entryStatus(path);
  return status && S_ISREG(status->st_mode) ? qint64(status->st_size) : 0;
}

// Whether anything, a dangling link included, sits at the path.
bool entryExists(const QString& path) { return entryStatus(path).has_value(); }

// The text a symbolic link holds, as written; none for anything that is no link.
std::optional<QString> linkText(const QString& path) {
  const std::optional<QByteArray> native = nativePath(path);
  if (!native) return std::nullopt;
  QByteArray buffer(4096, '\0');
  const ssize_t length = ::readlink(native->constData(), buffer.data(), size_t(buffer.size()));
  if (length < 0 || length >= buffer.size()) return std::nullopt;
  return QFile::decodeName(buffer.left(length));
}

// The names of a folder's entries as path texts, read by their bytes; `foldersOnly` keeps the
// folders that are no links.
QStringList entryNames(const QString& parent, bool foldersOnly) {
  QStringList names;
  const std::optional<QByteArray> native = nativePath(parent);
  DIR* listing = native ? ::opendir(native->constData()) : nullptr;
  if (!listing) return names;
  while (const dirent* entry = ::readdir(listing)) {
    const QByteArray name(entry->d_name);
    if (name == "." || name == "..") continue;
    if (foldersOnly) {
      struct stat status {};
      if (::lstat((*native + '/' + name).constData(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        continue;
      }
    }
    names << pathText(name);
  }
  ::closedir(listing);
  return names;
}

// Whether another process holds a POSIX lock on the file, as a running Firefox does on its
// profile's .parentlock.
bool heldLocked(const QString& path) {
  const std::optional<QByteArray> native = nativePath(path);
  if (!native) return false;
  const int fd = ::open(native->constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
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
      same->pathSizes += item.pathSizes;
      same->size += item.size;
    }
  }
  std::stable_sort(
      merged.begin(), merged.end(),
      [](const BrowserDataItem& a, const BrowserDataItem& b) { return a.size > b.size; });
  return merged;
}

QStringList folders(const QString& parent) { return entryNames(parent, true); }

// The profiles that profiles.ini names, as path texts; none without a readable file.
std::optional<QStringList> iniProfileFolders(const QString& profiles) {
  const std::optional<QString> root = qtPath(profiles);
  const auto named = root ? firefoxIniProfiles(*root) : std::nullopt;
  if (!named) return std::nullopt;
  QStringList folders;
  for (const FirefoxProfile& profile : *named) folders << pathTextOf(profile.folder);
  return folders;
}

}  // namespace

LockOwnerProbe LockOwnerProbe::local() {
  return {&QSysInfo::machineHostName,
          [](qint64 pid) {
            const auto id = static_cast<pid_t>(pid);
            if (id <= 0 || id != pid) return true;  // no process of its own: cannot tell
            return ::kill(id, 0) == 0 || errno == EPERM;
          },
          [](const QString& text) {
            const QHostAddress address(text);
            if (address.isNull()) return false;
            return address.isLoopback() || QNetworkInterface::allAddresses().contains(address);
          }};
}

namespace {

// The process id a lock names: digits only, above 0.
std::optional<qint64> lockPid(const QString& text) {
  if (text.isEmpty() || text.size() > 18) return std::nullopt;
  for (const QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  }
  const qint64 pid = text.toLongLong();
  if (pid <= 0) return std::nullopt;
  return pid;
}

}  // namespace

bool chromiumLockHeld(const std::optional<QString>& linkTarget, const LockOwnerProbe& probe) {
  if (!linkTarget) return true;
  // The host name may hold "-" itself: the process id follows the last one.
  const qsizetype dash = linkTarget->lastIndexOf(QLatin1Char('-'));
  if (dash <= 0) return true;
  const auto pid = lockPid(linkTarget->mid(dash + 1));
  if (!pid || linkTarget->left(dash) != probe.hostName()) return true;
  return probe.processAlive(*pid);
}

bool firefoxLockHeld(const std::optional<QString>& linkTarget, const LockOwnerProbe& probe) {
  if (!linkTarget) return true;
  const qsizetype colon = linkTarget->lastIndexOf(QLatin1Char(':'));
  if (colon <= 0) return true;
  QString pidText = linkTarget->mid(colon + 1);
  if (pidText.startsWith(QLatin1Char('+'))) pidText.remove(0, 1);
  const auto pid = lockPid(pidText);
  if (!pid || !probe.ownAddress || !probe.ownAddress(linkTarget->left(colon))) return true;
  return probe.processAlive(*pid);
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
  QList<qint64> sizes;
  qint64 total = 0;
  for (const QString& folder : places.cacheFolders()) {
    if (folder.isEmpty() || !isRealFolder(folder)) continue;
    const qint64 size = folderSize(files_, folder);
    if (size <= 0) continue;
    kept << folder;
    sizes << size;
    total += size;
  }
  if (kept.isEmpty() || total == 0) return {};
  return {BrowserDataItem{browser, BrowserDataType::cache, kept, total, sizes}};
}

namespace {

// Adds an item for a file of at least one byte, or a folder holding at least one byte.
void addFile(QList<BrowserDataItem>& items, BrowserKind browser, BrowserDataType type,
             const QString& path) {
  const qint64 size = fileLength(path);
  if (size >= 1) items << BrowserDataItem{browser, type, {path}, size, {size}};
}

void addFolder(QList<BrowserDataItem>& items, BrowserKind browser, BrowserDataType type,
               const QString& path, const CacheFileSystem& files) {
  if (!isRealFolder(path)) return;
  const qint64 size = folderSize(files, path);
  if (size > 0) items << BrowserDataItem{browser, type, {path}, size, {size}};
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
  if (const auto named = iniProfileFolders(profiles)) {
    for (const QString& folder : *named) {
      if (isRealFolder(folder)) found << folder;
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

QStringList BrowserCleanupService::foldersInUse() const {
  QStringList inUse;
  for (const auto& [browser, folder] : heldFolders({})) inUse << folder;
  return inUse;
}

QList<BrowserFolder> BrowserCleanupService::heldFolders(const QSet<BrowserKind>& running) const {
  QList<BrowserFolder> held;
  for (BrowserKind browser : kBrowsers) {
    const BrowserPlaces places = browserPlaces(browser, platform_, folders_);
    for (const BrowserInstall& install : places.installs) {
      QStringList folders = running.contains(browser)
                                ? QStringList{install.dataFolder}
                                : heldProfiles(places.layout, install.dataFolder);
      if (folders.isEmpty()) continue;
      // A copy's cache folders hold the caches of all its profiles.
      folders += install.cacheFolders;
      for (const QString& folder : folders) {
        if (!folder.isEmpty()) held.append({browser, folder});
      }
    }
  }
  return held;
}

QStringList BrowserCleanupService::heldProfiles(BrowserLayout layout,
                                                const QString& dataFolder) const {
  if (dataFolder.isEmpty()) return {};
  if (layout == BrowserLayout::chromium) {
    const QString singleton = QDir(dataFolder).filePath(QStringLiteral("SingletonLock"));
    if (entryExists(singleton) && chromiumLockHeld(linkText(singleton), lockOwner_)) {
      return {dataFolder};
    }
    return {};
  }
  if (layout != BrowserLayout::firefox || !isRealFolder(dataFolder)) return {};
  QStringList held;
  for (const QString& profile : firefoxProfiles(dataFolder)) {
    if (firefoxProfileHeld(profile)) held << profile;
  }
  return held;
}

bool BrowserCleanupService::firefoxProfileHeld(const QString& profile) const {
  const QDir p(profile);
  const QString lock = p.filePath(QStringLiteral("lock"));
  return heldLocked(p.filePath(QStringLiteral(".parentlock"))) ||
         (entryExists(lock) && firefoxLockHeld(linkText(lock), lockOwner_));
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

QFuture<QStringList> coreProcessNames() {
  return api::getProcessList().then([](const QList<ProcessInfoData>& processes) {
    QStringList names;
    for (const ProcessInfoData& process : processes) names << process.name();
    return names;
  });
}

QStringList browserCleanPaths(const QStringList& paths) {
  QStringList out;
  for (const QString& path : paths) {
    const std::optional<struct stat> status = entryStatus(path);
    if (!status || S_ISLNK(status->st_mode)) continue;
    if (S_ISDIR(status->st_mode)) {
      const std::optional<QByteArray> native = nativePath(path);
      DIR* listing = ::opendir(native->constData());
      if (!listing) throw std::runtime_error(("cannot list " + path).toStdString());
      ::closedir(listing);
      for (const QString& name : entryNames(path, false)) out << path + u'/' + name;
    } else if (S_ISREG(status->st_mode)) {
      out << path << path + QStringLiteral("-journal") << path + QStringLiteral("-wal")
          << path + QStringLiteral("-shm");
    }
  }
  return out;
}

}  // namespace zt::app::cleaner
