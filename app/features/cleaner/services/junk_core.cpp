#include "features/cleaner/services/junk_core.h"

#include "bridge/api.h"

namespace zt::app::cleaner {

QFuture<ScanResultData> BridgeJunkCore::scanJunkFiles(const JunkScanRequest& request) {
  return BridgeService::scanJunkFiles(request);
}

QFuture<ScanResultData> BridgeJunkCore::scanJunkFilesReporting(JunkScanReportingRequest request) {
  return BridgeService::scanJunkFilesReporting(std::move(request));
}

QFuture<CleanResultData> BridgeJunkCore::cleanJunkFiles(CleanRequest request) {
  return BridgeService::cleanJunkFiles(std::move(request));
}

QFuture<ToolCommandResultData> BridgeJunkCore::runToolCommand(const JunkFile& item,
                                                              const QString& label,
                                                              quint64 cancelToken) {
  return BridgeService::runToolCommand(junkFileToEntry(item), label, cancelToken);
}

quint64 BridgeJunkCore::newScanToken() { return api::newScanToken(); }

void BridgeJunkCore::cancelScan(quint64 token) { api::cancelScan(token); }

void BridgeJunkCore::setCleanerProjectRoots(const QStringList& roots) {
  api::setCleanerProjectRoots(roots);
}

SystemInfo BridgeJunkCore::systemInfo() { return api::getSystemInfo(); }

std::optional<qint64> startupDiskFree(JunkCore& core) {
  try {
    const SystemInfo info = core.systemInfo();
    return saturatedToSigned(info.diskAvailable());
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace zt::app::cleaner
