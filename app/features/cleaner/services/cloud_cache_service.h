#pragma once

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <functional>
#include <memory>

#include "core/shell/services/platform_paths.h"
#include "features/cleaner/models/junk_records.h"
#include "features/cleaner/services/cache_file_system.h"
#include "features/cleaner/services/junk_category_scanner.h"
#include "shared/places/user_folders.h"
#include "shared/utils/loop_task.h"

namespace zt::app {
enum class TarvoPlatform;
}

namespace zt::app::cleaner {

inline constexpr std::array<CloudService, 8> kCloudServices{
    CloudService::iCloudDrive, CloudService::googleDrive, CloudService::oneDrive,
    CloudService::dropbox,     CloudService::boxDrive,    CloudService::mega,
    CloudService::nextcloud,   CloudService::ownCloud,
};

// "iCloud Drive", "Google Drive", …
QString cloudServiceName(CloudService service);

// Where a client shows it is installed (any one path present) and its cache and log folders,
// in walking order; nothing for a client without a build for the platform.
struct CloudPlaces {
  QStringList detection;
  QStringList caches;
};

// On macOS the folders of the user's Library. On Linux the clients that have a Linux build:
// Dropbox's cache beside its settings and the hidden cache inside its synced folder, the
// Nextcloud and ownCloud desktop clients' XDG cache folders and logs, and MEGAsync's logs.
CloudPlaces cloudPlaces(CloudService service, TarvoPlatform platform, const UserFolders& folders);

// Finds the installed cloud-storage clients and offers the files of their cache and log
// folders that have not changed for a while, leaving their databases and hidden state
// files alone. Runs on the event loop and stops when the open scan-stop zone says so.
class CloudCacheService {
 public:
  using Clock = std::function<QDateTime()>;

  CloudCacheService(UserFolders folders, TarvoPlatform platform,
                    std::shared_ptr<const CacheFileSystem> files = {}, Clock clock = {});

  // The clients with at least one of their detection paths present, in enumeration order.
  QList<CloudService> detectServices() const;
  // The cache files older than the minimum age; fails only when the existence test of a
  // cache folder fails.
  QFuture<QList<JunkFile>> scanCaches(int minAgeHours = 1) const;
  // The scan as the category scanner takes it; the service must outlive the scans.
  InterfaceCacheScan asCategoryScan() const;

  static bool isExcludedFile(const QString& name);

 private:
  LoopTask<QList<JunkFile>> scan(int minAgeHours) const;

  UserFolders folders_;
  TarvoPlatform platform_;
  std::shared_ptr<const CacheFileSystem> files_;
  Clock clock_;
};

}  // namespace zt::app::cleaner
