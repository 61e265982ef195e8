#pragma once

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/bridge/bridge_service.h"

namespace zt::app::files {

// What the disk and file tools ask of the core. The production form goes through the
// client functions and BridgeService (which writes the deletion log); tests hand in a fake.
class FilesCore {
 public:
  virtual ~FilesCore() = default;
  virtual QFuture<DiskUsageScanData> scanDiskUsage(const QString& root) = 0;
  virtual QFuture<DuplicateScanResultData> findDuplicates(const DuplicateScanRequest& request) = 0;
  virtual QFuture<LargeFileScanData> scanLargeFiles(const QString& root, qint64 minSizeBytes) = 0;
  virtual QFuture<ShredResultData> shredFiles(quint32 passes, const QStringList& paths) = 0;
  // Always to the Trash, logged under `source` with `action`.
  virtual QFuture<CleanResultData> moveToTrash(const QStringList& paths, const QString& source,
                                               const QString& action) = 0;
  // The core's deletion check: a refusal code, or nothing when the path may go.
  virtual std::optional<QString> deletionRefusal(const QString& path) = 0;
};

class BridgeFilesCore : public FilesCore {
 public:
  QFuture<DiskUsageScanData> scanDiskUsage(const QString& root) override;
  QFuture<DuplicateScanResultData> findDuplicates(const DuplicateScanRequest& request) override;
  QFuture<LargeFileScanData> scanLargeFiles(const QString& root, qint64 minSizeBytes) override;
  QFuture<ShredResultData> shredFiles(quint32 passes, const QStringList& paths) override;
  QFuture<CleanResultData> moveToTrash(const QStringList& paths, const QString& source,
                                       const QString& action) override;
  std::optional<QString> deletionRefusal(const QString& path) override;
};

// A move counts as done when the core removed at least one path. Otherwise its failure
// text: the first failure line, or "nothing was removed".
std::optional<QString> trashMoveFailure(const CleanResultData& result);

}  // namespace zt::app::files
