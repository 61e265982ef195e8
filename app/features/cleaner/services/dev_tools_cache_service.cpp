#include "features/cleaner/services/dev_tools_cache_service.h"

#include <QDir>
#include <QSet>

#include "core/log/error_text.h"
#include "core/log/log.h"
#include "features/cleaner/models/dev_tool_names.h"
#include "features/cleaner/services/scan_stop.h"
#include "shared/utils/formatters.h"

namespace zt::app::cleaner {

namespace {

const QString kDevToolsTag = QStringLiteral("DevToolsCacheService");

QString joined(const QString& folder, const QString& name) {
  return folder + QLatin1Char('/') + name;
}

}  // namespace

// What the items of one walk say about themselves.
struct DevToolsCacheService::Description {
  QString code;
  QStringList args;
  QString text;
  DeletionRisk risk = DeletionRisk::safe;

  static Description toolCache(const QString& tool) {
    return {QStringLiteral("toolCache"), {tool}, tool + QStringLiteral(" cache")};
  }
  static Description toolLogs(const QString& tool) {
    return {QStringLiteral("toolLogs"), {tool}, tool + QStringLiteral(" logs")};
  }
};

// One folder to walk: recursively, or only its own entries, optionally only the names a
// test accepts.
struct DevToolsCacheService::Walk {
  QString root;
  Description description;
  bool directOnly = false;
  std::function<bool(const QString&)> only = {};
};

DevToolsCacheService::DevToolsCacheService(UserFolders folders, TarvoPlatform platform,
                                           std::shared_ptr<const CacheFileSystem> files,
                                           Clock clock)
    : folders_(std::move(folders)),
      places_(devToolPlaces(platform, folders_)),
      files_(files ? std::move(files) : std::make_shared<LocalCacheFileSystem>()),
      clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); })) {}

QFuture<QList<JunkFile>> DevToolsCacheService::scanCaches(int minAgeHours) const {
  return scan(minAgeHours).future();
}

InterfaceCacheScan DevToolsCacheService::asCategoryScan() const {
  return [this](int minAgeHours) { return scanCaches(minAgeHours); };
}

LoopTask<QList<JunkFile>> DevToolsCacheService::scan(int minAgeHours) const {
  const QDateTime cutoff = clock_().addSecs(-3600LL * minAgeHours);
  const Family families[] = {
      &DevToolsCacheService::dockerWalks,   &DevToolsCacheService::editorWalks,
      &DevToolsCacheService::ideWalks,      &DevToolsCacheService::zedWalks,
      &DevToolsCacheService::netBeansWalks, &DevToolsCacheService::eclipseWalks,
  };
  QList<JunkFile> found;
  for (const Family family : families) {
    // A family that fails contributes nothing; the others go on.
    std::optional<QString> failure;
    QList<JunkFile> items;
    try {
      for (const Walk& walk : (this->*family)()) {
        const QFuture<QList<JunkFile>> walked = walkFolder(walk, cutoff).future();
        items += co_await awaitFuture(walked);
      }
    } catch (...) {
      failure = exceptionText(std::current_exception());
    }
    if (failure) {
      Log::debug(QStringLiteral("A developer tool cache scan failed: ") + *failure, kDevToolsTag);
      continue;
    }
    found += items;
  }
  co_return found;
}

LoopTask<QList<JunkFile>> DevToolsCacheService::walkFolder(Walk walk, QDateTime cutoff) const {
  QList<JunkFile> found;
  if (!walkable(walk.root)) co_return found;
  const std::unique_ptr<CacheWalk> entries =
      walk.directOnly ? files_->list(walk.root) : files_->walk(walk.root);
  int sinceYield = 0;
  while (const std::optional<CacheEntry> entry = entries->next()) {
    if (++sinceYield >= kScanEntriesPerYield) {
      sinceYield = 0;
      co_await yieldToEventLoop();
    }
    if (scanStopped()) co_return found;
    if (!entry->plainFile) continue;
    const QString name = fileName(entry->path);
    if (name == QLatin1String(".DS_Store") || name == QLatin1String("Thumbs.db")) continue;
    if (walk.only && !walk.only(name)) continue;
    try {
      const CacheFileStatus status = files_->status(entry->path);
      if (status.modified > cutoff) continue;
      JunkFile file;
      file.path = entry->path;
      file.size = status.size;
      file.modified = status.modified;
      file.description = walk.description.text;
      file.descriptionCode = walk.description.code;
      file.descriptionArgs = walk.description.args;
      file.risk = walk.description.risk;
      found.append(file);
    } catch (const std::exception& e) {
      Log::debug(QStringLiteral("Failed to stat dev tools cache file ") + entry->path +
                     QStringLiteral(": ") + QString::fromUtf8(e.what()),
                 kDevToolsTag);
    }
  }
  co_return found;
}

QList<DevToolsCacheService::Walk> DevToolsCacheService::dockerWalks() const {
  const bool installed =
      std::any_of(places_.dockerMarks.begin(), places_.dockerMarks.end(),
                  [this](const QString& mark) { return files_->folderExists(mark); });
  QList<Walk> walks;
  if (!installed) return walks;
  for (const QString& folder : places_.dockerFolders) {
    walks.append({folder, Description::toolCache(QStringLiteral("Docker"))});
  }
  return walks;
}

QList<DevToolsCacheService::Walk> DevToolsCacheService::editorWalks() const {
  QList<Walk> walks;
  for (const EditorPath& editor : places_.editorPaths) {
    if (editor.path.contains(QLatin1String("workspaceStorage"))) {
      walks.append({editor.path,
                    {QStringLiteral("vsCodeWorkspaceData"),
                     {},
                     QStringLiteral("VS Code workspace data"),
                     DeletionRisk::moderate}});
    } else {
      walks.append({editor.path, Description::toolCache(editor.tool)});
    }
  }
  return walks;
}

QList<DevToolsCacheService::Walk> DevToolsCacheService::ideWalks() const {
  QList<Walk> walks;
  const auto products = [&](const QList<IdeRoot>& roots, bool logs) {
    for (const IdeRoot& root : roots) {
      if (!walkable(root.folder)) continue;
      const std::unique_ptr<CacheWalk> entries = files_->list(root.folder);
      while (const std::optional<CacheEntry> entry = entries->next()) {
        if (!entry->folder) continue;
        const std::optional<QString> product = matchProduct(fileName(entry->path), root.vendor);
        if (!product) continue;
        walks.append({entry->path,
                      logs ? Description::toolLogs(*product) : Description::toolCache(*product)});
      }
    }
  };
  products(places_.ideCacheRoots, false);
  products(places_.ideLogRoots, true);
  return walks;
}

QList<DevToolsCacheService::Walk> DevToolsCacheService::zedWalks() const {
  QList<Walk> walks;
  for (const QString& folder : places_.zedFolders) {
    walks.append({folder, Description::toolCache(QStringLiteral("Zed"))});
  }
  return walks;
}

QList<DevToolsCacheService::Walk> DevToolsCacheService::netBeansWalks() const {
  QList<Walk> walks;
  if (!places_.netBeansCacheRoot.isEmpty()) {
    for (const QString& folder : subfolders(places_.netBeansCacheRoot)) {
      walks.append(
          {folder, Description::toolCache(QStringLiteral("NetBeans ") + fileName(folder))});
    }
  }
  if (!places_.netBeansUserRoot.isEmpty()) {
    QStringList names;
    for (const QString& folder : subfolders(places_.netBeansUserRoot)) names << fileName(folder);
    for (const QString& name : olderVersions(names)) {
      walks.append({joined(places_.netBeansUserRoot, name),
                    {QStringLiteral("netBeansOldUserDir"),
                     {name},
                     QStringLiteral("Older NetBeans user folder: ") + name,
                     DeletionRisk::moderate}});
    }
  }
  return walks;
}

QList<DevToolsCacheService::Walk> DevToolsCacheService::eclipseWalks() const {
  QList<Walk> walks;
  const QString homePrefix = folders_.home + QLatin1Char('/');
  for (const QString& workspace : eclipseWorkspaces()) {
    const QString metadata = joined(workspace, QStringLiteral(".metadata"));
    walks.append({metadata, Description::toolLogs(QStringLiteral("Eclipse")), true, &isEclipseLog});
    const QString display =
        workspace.startsWith(homePrefix) ? workspace.mid(homePrefix.size()) : workspace;
    walks.append({metadata + QStringLiteral("/.plugins/org.eclipse.core.resources/.history"),
                  {QStringLiteral("eclipseLocalHistory"),
                   {display},
                   QStringLiteral("Eclipse local history: ") + display,
                   DeletionRisk::moderate}});
  }
  return walks;
}

QStringList DevToolsCacheService::eclipseWorkspaces() const {
  const QString eclipseHome = joined(folders_.home, QStringLiteral(".eclipse"));
  QStringList candidates;
  QStringList configurations;
  if (const auto setup = files_->readText(
          eclipseHome + QStringLiteral("/org.eclipse.oomph.setup/setups/locations.setup"))) {
    const OomphLocations locations = parseOomphLocations(*setup);
    candidates += locations.workspaces;
    configurations += locations.installations;
  }
  for (const QString& folder : subfolders(eclipseHome)) {
    configurations << joined(folder, QStringLiteral("configuration"));
  }
  for (const QString& configuration : configurations) {
    const auto preferences =
        files_->readText(configuration + QStringLiteral("/.settings/org.eclipse.ui.ide.prefs"));
    if (preferences) candidates += parseRecentWorkspaces(*preferences);
  }
  candidates << joined(folders_.home, QStringLiteral("eclipse-workspace"));

  QSet<QString> seen;
  QStringList workspaces;
  for (const QString& candidate : candidates) {
    if (!candidate.startsWith(QLatin1Char('/'))) continue;
    const QString normalised = QDir::cleanPath(candidate);
    if (seen.contains(normalised)) continue;
    seen.insert(normalised);
    if (files_->folderExists(joined(normalised, QStringLiteral(".metadata")))) {
      workspaces << normalised;
    }
  }
  return workspaces;
}

bool DevToolsCacheService::walkable(const QString& folder) const {
  if (!files_->folderExists(folder)) return false;
  // What lies behind a link is not the tool's cache: its bytes would not be freed.
  if (files_->reachedWithoutLinks(folder, folders_.home)) return true;
  Log::debug(QStringLiteral("Not walked, reached through a link: ") + folder, kDevToolsTag);
  return false;
}

QStringList DevToolsCacheService::subfolders(const QString& folder) const {
  QStringList folders;
  if (!walkable(folder)) return folders;
  const std::unique_ptr<CacheWalk> entries = files_->list(folder);
  while (const std::optional<CacheEntry> entry = entries->next()) {
    if (entry->folder) folders << entry->path;
  }
  return folders;
}

}  // namespace zt::app::cleaner
