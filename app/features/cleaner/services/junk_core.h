#pragma once

#include <QFuture>
#include <QStringList>
#include <optional>

#include "core/bridge/bridge_service.h"
#include "features/cleaner/models/junk_records.h"

namespace zt::app::cleaner {

// What the junk scan and the clean ask of the core. The production form goes through
// BridgeService (which also writes the deletion log); tests hand in a fake.
class JunkCore {
 public:
  virtual ~JunkCore() = default;
  virtual QFuture<ScanResultData> scanJunkFiles(const JunkScanRequest& request) = 0;
  virtual QFuture<ScanResultData> scanJunkFilesReporting(JunkScanReportingRequest request) = 0;
  virtual QFuture<CleanResultData> cleanJunkFiles(CleanRequest request) = 0;
  // Cancelling `cancelToken` ends the running tool with everything it started.
  virtual QFuture<ToolCommandResultData> runToolCommand(const JunkFile& item, const QString& label,
                                                        quint64 cancelToken) = 0;
  virtual quint64 newScanToken() = 0;
  virtual void cancelScan(quint64 token) = 0;
  virtual void setCleanerProjectRoots(const QStringList& roots) = 0;
  // The core's system information; throws when the core cannot answer.
  virtual SystemInfo systemInfo() = 0;
};

class BridgeJunkCore : public JunkCore {
 public:
  QFuture<ScanResultData> scanJunkFiles(const JunkScanRequest& request) override;
  QFuture<ScanResultData> scanJunkFilesReporting(JunkScanReportingRequest request) override;
  QFuture<CleanResultData> cleanJunkFiles(CleanRequest request) override;
  QFuture<ToolCommandResultData> runToolCommand(const JunkFile& item, const QString& label,
                                                quint64 cancelToken) override;
  quint64 newScanToken() override;
  void cancelScan(quint64 token) override;
  void setCleanerProjectRoots(const QStringList& roots) override;
  SystemInfo systemInfo() override;
};

// The free bytes of the startup disk, or nothing when the core cannot tell.
std::optional<qint64> startupDiskFree(JunkCore& core);

}  // namespace zt::app::cleaner
