#pragma once

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <functional>
#include <memory>

#include "features/cleaner/models/junk_records.h"
#include "features/cleaner/services/cache_file_system.h"
#include "features/cleaner/services/dev_tool_places.h"
#include "features/cleaner/services/junk_category_scanner.h"
#include "shared/utils/loop_task.h"

namespace zt::app::cleaner {

// Finds the caches, logs and local histories of developer tools (Docker Desktop, the VS
// Code family, the JetBrains IDEs and Android Studio, Zed, NetBeans and Eclipse) that
// have not changed for a while, one junk item per file. Only reads; runs on the event
// loop and stops when the open scan-stop zone says so.
class DevToolsCacheService {
 public:
  using Clock = std::function<QDateTime()>;

  DevToolsCacheService(UserFolders folders, TarvoPlatform platform,
                       std::shared_ptr<const CacheFileSystem> files = {}, Clock clock = {});

  // The files last changed at least `minAgeHours` ago, family by family.
  QFuture<QList<JunkFile>> scanCaches(int minAgeHours = 1) const;
  // The scan as the category scanner takes it; the service must outlive the scans.
  InterfaceCacheScan asCategoryScan() const;

  // The Eclipse workspaces: listed by Oomph or the IDE's recent workspaces, or the default
  // one in the home folder; normalised, each once, and only those with a .metadata folder.
  QStringList eclipseWorkspaces() const;

 private:
  struct Description;
  struct Walk;
  using Family = QList<Walk> (DevToolsCacheService::*)() const;

  LoopTask<QList<JunkFile>> scan(int minAgeHours) const;
  LoopTask<QList<JunkFile>> walkFolder(Walk walk, QDateTime cutoff) const;
  QList<Walk> dockerWalks() const;
  QList<Walk> editorWalks() const;
  QList<Walk> ideWalks() const;
  QList<Walk> zedWalks() const;
  QList<Walk> netBeansWalks() const;
  QList<Walk> eclipseWalks() const;
  // An existing folder reached without a link on the way; throws when its existence cannot
  // be told.
  bool walkable(const QString& folder) const;
  QStringList subfolders(const QString& folder) const;

  UserFolders folders_;
  DevToolPlaces places_;
  std::shared_ptr<const CacheFileSystem> files_;
  Clock clock_;
};

}  // namespace zt::app::cleaner
