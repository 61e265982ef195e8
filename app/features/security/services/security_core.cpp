#include "features/security/services/security_core.h"

#include "bridge/api.h"

namespace zt::app::security {

QFuture<QList<PrivacyPermissionData>> BridgeSecurityCore::privacyPermissions() {
  return api::getPrivacyPermissions();
}

QFuture<MalwareScanResultData> BridgeSecurityCore::scanMalware(const QStringList& paths,
                                                               quint64 token) {
  return api::scanMalwareHeuristicsCancellable(paths, token);
}

quint64 BridgeSecurityCore::newScanToken() { return api::newScanToken(); }

void BridgeSecurityCore::cancelScan(quint64 token) { api::cancelScan(token); }

QFuture<IntegrityBaselineData> BridgeSecurityCore::computeIntegrity(const QStringList& paths) {
  return api::computeFileIntegrity(paths);
}

QFuture<IntegrityCheckData> BridgeSecurityCore::checkIntegrity(
    const QList<FileIntegrityEntry>& baseline, const QStringList& paths, quint64 takenAt) {
  return api::checkFileIntegrity(baseline, paths, takenAt);
}

std::optional<QString> BridgeSecurityCore::deletionRefusal(const QString& path) {
  return api::deletionRefusal(path);
}

QFuture<CleanResultData> BridgeSecurityCore::moveToTrash(const QString& path) {
  CleanRequest request;
  request.paths = {path};
  request.toTrash = true;
  request.source = QStringLiteral("Security");
  request.action = QStringLiteral("Delete threat");
  return BridgeService::cleanJunkFiles(std::move(request));
}

}  // namespace zt::app::security
