#pragma once

#include <QFuture>
#include <QList>
#include <QStringList>
#include <optional>

#include "core/bridge/bridge_service.h"
#include "zt_bridge/app_records.h"

namespace zt::app::security {

// What the privacy list, the malware scan, the quarantine, the integrity baseline and the
// download watch ask of the core. The production form goes through the client functions
// and BridgeService (which writes the deletion log); tests hand in a fake.
class SecurityCore {
 public:
  virtual ~SecurityCore() = default;
  virtual QFuture<QList<PrivacyPermissionData>> privacyPermissions() = 0;
  virtual QFuture<MalwareScanResultData> scanMalware(const QStringList& paths, quint64 token) = 0;
  virtual quint64 newScanToken() = 0;
  virtual void cancelScan(quint64 token) = 0;
  virtual QFuture<IntegrityBaselineData> computeIntegrity(const QStringList& paths) = 0;
  // `takenAt`: the baseline's own time, which tells a file that was there from one that came.
  virtual QFuture<IntegrityCheckData> checkIntegrity(const QList<FileIntegrityEntry>& baseline,
                                                     const QStringList& paths, quint64 takenAt) = 0;
  // None when the path may be removed, else the deletion check's refusal code.
  virtual std::optional<QString> deletionRefusal(const QString& path) = 0;
  // The path to the Trash through the core's clean, logged as a deleted threat.
  virtual QFuture<CleanResultData> moveToTrash(const QString& path) = 0;
};

class BridgeSecurityCore : public SecurityCore {
 public:
  QFuture<QList<PrivacyPermissionData>> privacyPermissions() override;
  QFuture<MalwareScanResultData> scanMalware(const QStringList& paths, quint64 token) override;
  quint64 newScanToken() override;
  void cancelScan(quint64 token) override;
  QFuture<IntegrityBaselineData> computeIntegrity(const QStringList& paths) override;
  QFuture<IntegrityCheckData> checkIntegrity(const QList<FileIntegrityEntry>& baseline,
                                             const QStringList& paths, quint64 takenAt) override;
  std::optional<QString> deletionRefusal(const QString& path) override;
  QFuture<CleanResultData> moveToTrash(const QString& path) override;
};

}  // namespace zt::app::security
