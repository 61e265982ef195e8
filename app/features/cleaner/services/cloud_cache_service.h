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
#include "shared/utils/loop_task.h"

namespace zt::app::cleaner {

inline constexpr std::array<CloudService, 6> kCloudServices{
    CloudService::iCloudDrive, CloudService::googleDrive, CloudService::oneDrive,
    CloudService::dropbox,     CloudService::boxDrive,    CloudService::mega,
};

// "iCloud Drive", "Google Drive", …
QString cloudServiceName(CloudService service);

// Finds the installed cloud-storage clients and offers the files of their cache and log
// folders that have not changed for a while, leaving their databases and hidden state
// files alone. Runs on the event loop and stops when the open scan-stop zone says so.
class CloudCacheService {
 public:
  using Clock = std::function<QDateTime()>;

  explicit CloudCacheService(PlatformPaths paths, std::shared_ptr<const CacheFileSystem> files = {},
                             Clock clock = {});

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

  PlatformPaths paths_;
  std::shared_ptr<const CacheFileSystem> files_;
  Clock clock_;
};

}  // namespace zt::app::cleaner
