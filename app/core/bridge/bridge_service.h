#pragma once

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "zt_bridge/app_records.h"

namespace zt::app {

// Arguments of BridgeService::scanJunkFilesReporting.
struct JunkScanReportingRequest {
  QStringList categories{};
  quint32 minAgeHours = 1;
  bool includeHidden = false;
  quint32 downloadsOldDays = 7;
  // Every progress record, then the final one (whose counts of files are the scan's whole).
  std::function<void(const JunkScanProgressData&)> onProgress{};
  std::optional<quint64> cancelToken{};  // absent: the scan cannot be cancelled
};

// Arguments of BridgeService::scanJunkFiles.
struct JunkScanRequest {
  QStringList categories{};
  quint32 downloadsOldDays = 7;
  bool includeHidden = false;
  quint32 minAgeHours = 1;
};

// Arguments of BridgeService::cleanJunkFiles.
struct CleanRequest {
  QStringList paths{};
  bool toTrash = true;
  QString source = QStringLiteral("Cleaner");  // the deletion log's tag
  QString action = QStringLiteral("Clean");    // the deletion log's action
  std::function<void(const CleanProgressData&)> onProgress{};
  std::optional<quint64> cancelToken{};
};

// Arguments of BridgeService::scanProjects.
struct ProjectScanRequest {
  QStringList roots{};
  quint32 idleDays = 30;
  std::function<void(const ProjectScanProgressData&)> onProgress{};
  std::optional<quint64> cancelToken{};
};

// Arguments of BridgeService::findDuplicates.
struct DuplicateScanRequest {
  QString path{};
  qint64 minSizeBytes = 1048576;
  bool includeHidden = false;
};

// What the pages need of an operation beyond its client function (bridge/api.h): named
// arguments with defaults, optional cancel tokens, progress streams drained into one
// result, and a deletion-log entry for everything that deletes. Built on the installed
// CoreLibApi, below the client functions; an operation that needs none of this has no
// member here. Stateless apart from the one-time start of the bridge. Runs on the event
// loop.
class BridgeService {
 public:
  // Loads the core library, checks the handshake and runs init_app, once per process:
  // every call returns the future of the first, failed or not.
  static QFuture<void> initialize();

  static QFuture<ScanResultData> scanJunkFilesReporting(JunkScanReportingRequest request);
  static QFuture<ScanResultData> scanJunkFiles(const JunkScanRequest& request);
  // Writes the clean to the deletion log; a clean that fails is logged as ended with an
  // error, since it may have removed paths before.
  static QFuture<CleanResultData> cleanJunkFiles(CleanRequest request);
  static QFuture<QList<IdleProjectData>> scanProjects(ProjectScanRequest request);
  static QFuture<DuplicateScanResultData> findDuplicates(const DuplicateScanRequest& request);

  // At most 500 files; a negative minimum counts as 0.
  static QFuture<LargeFileScanData> scanLargeFiles(const QString& root, qint64 minSizeBytes);
  // Runs the tool command of a junk item (which must carry one) and logs it with the
  // item's paths. `label` names the item in the log. With a `cancelToken`, cancelling it
  // ends the running tool with everything it started (failure code "stopped").
  static QFuture<ToolCommandResultData> runToolCommand(
      const JunkFileEntry& item, const QString& label,
      std::optional<quint64> cancelToken = std::nullopt);
  static QFuture<UninstallResultData> uninstallApp(const QString& appName, const QString& appPath,
                                                   const QStringList& leftoverPaths, bool toTrash);
  // Empties every trash folder of the user's for good and logs what went as "Empty Trash".
  static QFuture<EmptyTrashData> emptyTrash();
};

}  // namespace zt::app
