#include "features/files/services/files_core.h"

#include "bridge/api.h"

namespace zt::app::files {

QFuture<DiskUsageScanData> BridgeFilesCore::scanDiskUsage(const QString& root) {
  return api::scanDiskUsage(root);
}

QFuture<DuplicateScanResultData> BridgeFilesCore::findDuplicates(
    const DuplicateScanRequest& request) {
  return BridgeService::findDuplicates(request);
}

QFuture<LargeFileScanData> BridgeFilesCore::scanLargeFiles(const QString& root,
                                                           qint64 minSizeBytes) {
  return BridgeService::scanLargeFiles(root, minSizeBytes);
}

QFuture<ShredResultData> BridgeFilesCore::shredFiles(quint32 passes, const QStringList& paths) {
  return api::shredFiles(paths, passes);
}

QFuture<CleanResultData> BridgeFilesCore::moveToTrash(const QStringList& paths,
                                                      const QString& source,
                                                      const QString& action) {
  CleanRequest request;
  request.paths = paths;
  request.toTrash = true;
  request.source = source;
  request.action = action;
  return BridgeService::cleanJunkFiles(std::move(request));
}

std::optional<QString> BridgeFilesCore::deletionRefusal(const QString& path) {
  return api::deletionRefusal(path);
}

std::optional<QString> trashMoveFailure(const CleanResultData& result) {
  if (result.removedCount() != 0) return std::nullopt;
  if (!result.failures().isEmpty()) return result.failures().first();
  return QStringLiteral("nothing was removed");
}

}  // namespace zt::app::files
