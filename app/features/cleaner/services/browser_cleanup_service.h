#pragma once

#include <QFuture>
#include <QSet>
#include <QStringList>
#include <functional>
#include <optional>

#include "features/cleaner/models/browser_data.h"
#include "features/cleaner/services/cache_file_system.h"
#include "shared/places/browser_places.h"

namespace zt::app::cleaner {

// Who may hold a Chromium profile lock: this machine's name and whether one of its
// processes is alive. Tests hand in their own.
struct LockOwnerProbe {
  std::function<QString()> hostName;
  std::function<bool(qint64 pid)> processAlive;
  static LockOwnerProbe local();
};

// Whether a Chromium SingletonLock, a link whose target reads "host-pid", belongs to a
// running browser. Only a lock naming this machine and a process that is gone (what a crash
// leaves) is stale; a lock of another machine, or one that cannot be read, counts as held.
bool chromiumLockHeld(const std::optional<QString>& linkTarget, const LockOwnerProbe& probe);

// Finds what the installed browsers keep on disk (caches, cookies, history, sessions,
// local storage, service workers), per browser and kind, with the bytes each takes. Only
// reads; symbolic links are never offered and never followed when sizing.
class BrowserCleanupService {
 public:
  BrowserCleanupService(UserFolders folders, TarvoPlatform platform,
                        LockOwnerProbe lockOwner = LockOwnerProbe::local());

  // Blocks while it walks the folders: run it off the event loop (scanBrowserDataAsync).
  BrowserScanResult scanBrowserData() const;
  QFuture<BrowserScanResult> scanBrowserDataAsync() const;

  // The browsers with a copy whose profile is in use by a running browser: Chromium's
  // SingletonLock in its data folder unless it is stale, or in a Firefox profile the "lock"
  // link or a ".parentlock" that a process holds locked.
  QSet<BrowserKind> lockedBrowsers() const;

 private:
  QList<BrowserDataItem> scanBrowser(BrowserKind browser) const;
  QList<BrowserDataItem> scanCacheRoots(BrowserKind browser, const BrowserPlaces& places) const;
  QList<BrowserDataItem> scanChromiumProfile(BrowserKind browser, const QString& profile) const;
  QList<BrowserDataItem> scanSafari() const;
  QList<BrowserDataItem> scanFirefoxProfiles(const QString& profiles) const;
  // The profiles profiles.ini names, else the folders whose name holds ".default".
  QStringList firefoxProfiles(const QString& profiles) const;
  bool dataInUse(BrowserLayout layout, const QString& dataFolder) const;

  UserFolders folders_;
  TarvoPlatform platform_;
  LockOwnerProbe lockOwner_;
  LocalCacheFileSystem files_;
};

// The Chromium profile folders of a data folder: "Default" first, then every "Profile …"
// folder in listing order.
QStringList chromiumProfiles(const QString& dataFolder);

// What the core is handed to clean one item: a folder's direct entries (the folder stays),
// a file with its "-journal", "-wal" and "-shm" companions; nothing for a missing path or
// a symbolic link. Throws std::runtime_error when a folder cannot be listed.
QStringList browserCleanPaths(const QStringList& paths);

}  // namespace zt::app::cleaner
