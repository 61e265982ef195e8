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

// Who may hold a profile lock: this machine's name, whether an address is one of its own,
// and whether one of its processes is alive. Tests hand in their own.
struct LockOwnerProbe {
  std::function<QString()> hostName;
  std::function<bool(qint64 pid)> processAlive;
  std::function<bool(const QString& address)> ownAddress;  // none: no address is known
  static LockOwnerProbe local();
};

// Whether a Chromium SingletonLock, a link whose target reads "host-pid", belongs to a
// running browser. Only a lock naming this machine and a process that is gone (what a crash
// leaves) is stale; a lock of another machine, or one that cannot be read, counts as held.
bool chromiumLockHeld(const std::optional<QString>& linkTarget, const LockOwnerProbe& probe);

// The same for a Firefox profile's "lock" link, whose target reads "address:+pid" with the
// address the machine's name resolved to (a loopback address on most machines).
bool firefoxLockHeld(const std::optional<QString>& linkTarget, const LockOwnerProbe& probe);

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

  // The folders a running browser holds, each lock judged on its own: a Chromium copy's
  // data folder with its cache folders when its SingletonLock is held (one lock for all its
  // profiles), a Firefox profile with its copy's cache folders when the profile's "lock"
  // link is held or a process holds its ".parentlock" locked. A stale lock holds nothing.
  QStringList foldersInUse() const;

  // The folders the Browsers tab leaves alone, with their browser: every folder of a copy of
  // a browser in `running` (its process runs, and a process does not tell which copy it is)
  // and the folders in use by the rule above. With every browser running: all their folders.
  QList<BrowserFolder> heldFolders(const QSet<BrowserKind>& running) const;

 private:
  QList<BrowserDataItem> scanBrowser(BrowserKind browser) const;
  QList<BrowserDataItem> scanCacheRoots(BrowserKind browser, const BrowserPlaces& places) const;
  QList<BrowserDataItem> scanChromiumProfile(BrowserKind browser, const QString& profile) const;
  QList<BrowserDataItem> scanSafari() const;
  QList<BrowserDataItem> scanFirefoxProfiles(const QString& profiles) const;
  // The profiles profiles.ini names, else the folders whose name holds ".default".
  QStringList firefoxProfiles(const QString& profiles) const;
  // The profile folders of one copy that a running browser holds.
  QStringList heldProfiles(BrowserLayout layout, const QString& dataFolder) const;
  bool firefoxProfileHeld(const QString& profile) const;

  UserFolders folders_;
  TarvoPlatform platform_;
  LockOwnerProbe lockOwner_;
  LocalCacheFileSystem files_;
};

// The Chromium profile folders of a data folder: "Default" first, then every "Profile …"
// folder in listing order.
QStringList chromiumProfiles(const QString& dataFolder);

// The names of the running processes, from the core's process list.
QFuture<QStringList> coreProcessNames();

// What the core is handed to clean one item: a folder's direct entries (the folder stays),
// a file with its "-journal", "-wal" and "-shm" companions; nothing for a missing path or
// a symbolic link. Throws std::runtime_error when a folder cannot be listed.
QStringList browserCleanPaths(const QStringList& paths);

}  // namespace zt::app::cleaner
