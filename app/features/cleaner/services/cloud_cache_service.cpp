#include "features/cleaner/services/cloud_cache_service.h"

#include "core/log/log.h"
#include "core/shell/services/tarvo_platform.h"
#include "features/cleaner/services/scan_stop.h"
#include "shared/utils/formatters.h"

namespace zt::app::cleaner {

namespace {

const QString kCloudTag = QStringLiteral("CloudCacheService");

JunkFile offered(const QString& path, const CacheFileStatus& status, CloudService service) {
  const QString name = cloudServiceName(service);
  JunkFile file;
  file.path = path;
  file.size = status.size;
  file.modified = status.modified;
  file.description = name + QStringLiteral(" cache");
  file.descriptionCode = QStringLiteral("cloudCache");
  file.descriptionArgs = {name};
  file.risk = DeletionRisk::safe;
  return file;
}

}  // namespace

QString cloudServiceName(CloudService service) {
  switch (service) {
    case CloudService::iCloudDrive:
      return QStringLiteral("iCloud Drive");
    case CloudService::googleDrive:
      return QStringLiteral("Google Drive");
    case CloudService::oneDrive:
      return QStringLiteral("OneDrive");
    case CloudService::dropbox:
      return QStringLiteral("Dropbox");
    case CloudService::boxDrive:
      return QStringLiteral("Box Drive");
    case CloudService::mega:
      return QStringLiteral("MEGA");
    case CloudService::nextcloud:
      return QStringLiteral("Nextcloud");
    case CloudService::ownCloud:
      return QStringLiteral("ownCloud");
  }
  return {};
}

namespace {

CloudPlaces linuxCloudPlaces(CloudService service, const UserFolders& folders) {
  switch (service) {
    case CloudService::dropbox:
      return {{folders.home + QStringLiteral("/.dropbox")},
              {folders.home + QStringLiteral("/.dropbox/cache"),
               folders.home + QStringLiteral("/Dropbox/.dropbox.cache")}};
    case CloudService::nextcloud:
      return {{folders.config + QStringLiteral("/Nextcloud")},
              {folders.cache + QStringLiteral("/Nextcloud"),
               folders.config + QStringLiteral("/Nextcloud/logs")}};
    case CloudService::ownCloud:
      return {{folders.config + QStringLiteral("/ownCloud")},
              {folders.cache + QStringLiteral("/ownCloud"),
               folders.config + QStringLiteral("/ownCloud/logs")}};
    case CloudService::mega: {
      const QString mega = folders.data + QStringLiteral("/data/Mega Limited/MEGAsync");
      return {{mega}, {mega + QStringLiteral("/logs")}};
    }
    case CloudService::iCloudDrive:
    case CloudService::googleDrive:
    case CloudService::oneDrive:
    case CloudService::boxDrive:
      break;
  }
  return {};
}

}  // namespace

CloudPlaces cloudPlaces(CloudService service, TarvoPlatform platform, const UserFolders& folders) {
  switch (platform) {
    case TarvoPlatform::macOS: {
      const QString home = folders.home;
      const PlatformPaths paths([&home](const char* name) -> std::optional<QString> {
        if (qstrcmp(name, "HOME") == 0) return home;
        return std::nullopt;
      });
      return {paths.cloudDetectionPaths(service), paths.cloudCachePaths(service)};
    }
    case TarvoPlatform::linux:
      return linuxCloudPlaces(service, folders);
    case TarvoPlatform::windows:
      break;
  }
  return {};
}

CloudCacheService::CloudCacheService(UserFolders folders, TarvoPlatform platform,
                                     std::shared_ptr<const CacheFileSystem> files, Clock clock)
    : folders_(std::move(folders)),
      platform_(platform),
      files_(files ? std::move(files) : std::make_shared<LocalCacheFileSystem>()),
      clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); })) {}

QList<CloudService> CloudCacheService::detectServices() const {
  QList<CloudService> detected;
  for (const CloudService service : kCloudServices) {
    const QStringList marks = cloudPlaces(service, platform_, folders_).detection;
    const bool present = std::any_of(marks.begin(), marks.end(), [this](const QString& path) {
      return !path.isEmpty() && files_->exists(path);
    });
    if (present) detected.append(service);
  }
  return detected;
}

QFuture<QList<JunkFile>> CloudCacheService::scanCaches(int minAgeHours) const {
  return scan(minAgeHours).future();
}

InterfaceCacheScan CloudCacheService::asCategoryScan() const {
  return [this](int minAgeHours) { return scanCaches(minAgeHours); };
}

bool CloudCacheService::isExcludedFile(const QString& name) {
  static const QStringList kNames{
      QStringLiteral(".dropbox"),
      QStringLiteral(".dropbox.device"),
      QStringLiteral("root_preference_sqlite.db"),
      QStringLiteral("root_preference_sqlite.db-journal"),
      QStringLiteral("root_preference_sqlite.db-wal"),
      QStringLiteral("root_preference_sqlite.db-shm"),
  };
  static const QStringList kEndings{QStringLiteral(".sqlite"), QStringLiteral(".sqlite-journal"),
                                    QStringLiteral(".sqlite-wal"), QStringLiteral(".sqlite-shm")};
  if (kNames.contains(name)) return true;
  for (const QString& ending : kEndings) {
    if (name.endsWith(ending)) return true;
  }
  return name.startsWith(QLatin1Char('.')) && !name.contains(QStringLiteral("cache"));
}

LoopTask<QList<JunkFile>> CloudCacheService::scan(int minAgeHours) const {
  QList<JunkFile> found;
  const QList<CloudService> services = detectServices();
  const QDateTime cutoff = clock_().addSecs(-3600LL * minAgeHours);
  int sinceYield = 0;
  for (const CloudService service : services) {
    for (const QString& folder : cloudPlaces(service, platform_, folders_).caches) {
      if (folder.isEmpty() || !files_->folderExists(folder)) continue;
      // What lies behind a link is not the client's cache: its bytes would not be freed.
      if (!files_->reachedWithoutLinks(folder, folders_.home)) {
        Log::debug(QStringLiteral("Not walked, reached through a link: ") + folder, kCloudTag);
        continue;
      }
      const std::unique_ptr<CacheWalk> walk = files_->walk(folder);
      while (const std::optional<CacheEntry> entry = walk->next()) {
        if (++sinceYield >= kScanEntriesPerYield) {
          sinceYield = 0;
          co_await yieldToEventLoop();
        }
        if (scanStopped()) co_return found;
        if (!entry->plainFile || isExcludedFile(fileName(entry->path))) continue;
        try {
          const CacheFileStatus status = files_->status(entry->path);
          if (status.modified > cutoff) continue;
          found.append(offered(entry->path, status, service));
        } catch (const std::exception& e) {
          Log::debug(QStringLiteral("Failed to stat cloud cache file ") + entry->path +
                         QStringLiteral(": ") + QString::fromUtf8(e.what()),
                     kCloudTag);
        }
      }
    }
  }
  co_return found;
}

}  // namespace zt::app::cleaner
