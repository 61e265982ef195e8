#include "bridge/api.h"

#include "core/bridge/core_lib.h"

namespace zt::app::api {

void cancelScan(quint64 token) { CoreLib::instance().api().cancelScan(token); }

QFuture<QList<IntegrityChangeData>> checkFileIntegrity(const QList<FileIntegrityEntry>& baseline,
                                                       const QStringList& paths) {
  return CoreLib::instance().api().checkFileIntegrity(baseline, paths);
}

BridgeStream<CleanProgressData> cleanJunkFiles(const QStringList& paths, bool toTrash,
                                               quint64 cancelToken) {
  return CoreLib::instance().api().cleanJunkFiles(paths, toTrash, cancelToken);
}

QFuture<ChecksumResultData> computeFileChecksums(const QString& path) {
  return CoreLib::instance().api().computeFileChecksums(path);
}

QFuture<QList<FileIntegrityEntry>> computeFileIntegrity(const QStringList& paths) {
  return CoreLib::instance().api().computeFileIntegrity(paths);
}

QFuture<DecryptResultData> decryptFile(const QString& input, const QString& output,
                                       const QString& password) {
  return CoreLib::instance().api().decryptFile(input, output, password);
}

std::optional<QString> deletionRefusal(const QString& path) {
  return CoreLib::instance().api().deletionRefusal(path);
}

QFuture<QList<DnsRecordData>> dnsLookup(const QString& name, const QString& recordType) {
  return CoreLib::instance().api().dnsLookup(name, recordType);
}

QFuture<EncryptResultData> encryptFile(const QString& input, const QString& output,
                                       const QString& password) {
  return CoreLib::instance().api().encryptFile(input, output, password);
}

QFuture<QList<LeftoverFileData>> findAppLeftovers(const QString& bundleId, const QString& appName) {
  return CoreLib::instance().api().findAppLeftovers(bundleId, appName);
}

QFuture<DuplicateScanResultData> findDuplicates(const QString& path, quint64 minSize,
                                                bool includeHidden) {
  return CoreLib::instance().api().findDuplicates(path, minSize, includeHidden);
}

QFuture<QList<ActiveConnectionData>> getActiveConnections() {
  return CoreLib::instance().api().getActiveConnections();
}

QFuture<std::optional<BatteryInfoData>> getBatteryInfo() {
  return CoreLib::instance().api().getBatteryInfo();
}

QFuture<DetailedMetricsData> getDetailedMetrics() {
  return CoreLib::instance().api().getDetailedMetrics();
}

QFuture<QList<DiskHealthData>> getDiskHealth() { return CoreLib::instance().api().getDiskHealth(); }

QFuture<DnsConfigData> getDnsConfig() { return CoreLib::instance().api().getDnsConfig(); }

QFuture<QList<PrivacyPermissionData>> getPrivacyPermissions() {
  return CoreLib::instance().api().getPrivacyPermissions();
}

QFuture<QList<ProcessInfoData>> getProcessList() {
  return CoreLib::instance().api().getProcessList();
}

QFuture<QList<StartupItemData>> getStartupItems() {
  return CoreLib::instance().api().getStartupItems();
}

SystemInfo getSystemInfo() { return CoreLib::instance().api().getSystemInfo(); }

QFuture<std::optional<WifiInfoData>> getWifiInfo() {
  return CoreLib::instance().api().getWifiInfo();
}

QFuture<bool> killProcess(quint32 pid, bool force) {
  return CoreLib::instance().api().killProcess(pid, force);
}

QFuture<std::optional<QString>> linuxUninstallPlan(const QString& appPath) {
  return CoreLib::instance().api().linuxUninstallPlan(appPath);
}

quint64 newScanToken() { return CoreLib::instance().api().newScanToken(); }

QFuture<SecurityAuditData> runSecurityAudit() {
  return CoreLib::instance().api().runSecurityAudit();
}

QFuture<ToolCommandResultData> runToolCommand(const ToolCommandData& command) {
  return CoreLib::instance().api().runToolCommand(command);
}

QFuture<QList<TracerouteHopData>> runTraceroute(const QString& target) {
  return CoreLib::instance().api().runTraceroute(target);
}

QFuture<DiskNodeData> scanDiskUsage(const QString& root) {
  return CoreLib::instance().api().scanDiskUsage(root);
}

QFuture<QList<InstalledAppData>> scanInstalledApps() {
  return CoreLib::instance().api().scanInstalledApps();
}

QFuture<ScanResultData> scanJunkFiles(const QStringList& categories, quint32 minAgeHours,
                                      bool includeHidden, quint32 downloadsOldDays) {
  return CoreLib::instance().api().scanJunkFiles(categories, minAgeHours, includeHidden,
                                                 downloadsOldDays);
}

BridgeStream<JunkScanProgressData> scanJunkFilesReporting(const QStringList& categories,
                                                          quint32 minAgeHours, bool includeHidden,
                                                          quint32 downloadsOldDays,
                                                          quint64 cancelToken) {
  return CoreLib::instance().api().scanJunkFilesReporting(categories, minAgeHours, includeHidden,
                                                          downloadsOldDays, cancelToken);
}

QFuture<QList<LargeFileData>> scanLargeFiles(const QString& root, quint64 minSize) {
  return CoreLib::instance().api().scanLargeFiles(root, minSize);
}

QFuture<MalwareScanResultData> scanMalwareHeuristics(const QStringList& paths) {
  return CoreLib::instance().api().scanMalwareHeuristics(paths);
}

QFuture<MalwareScanResultData> scanMalwareHeuristicsCancellable(const QStringList& paths,
                                                                quint64 cancelToken) {
  return CoreLib::instance().api().scanMalwareHeuristicsCancellable(paths, cancelToken);
}

QFuture<QList<WifiNetworkData>> scanNearbyNetworks() {
  return CoreLib::instance().api().scanNearbyNetworks();
}

QFuture<QList<NetworkDeviceData>> scanNetworkDevices(const QString& range) {
  return CoreLib::instance().api().scanNetworkDevices(range);
}

QFuture<PortScanResultData> scanPorts(const QString& target, const QList<quint16>& ports,
                                      quint32 timeoutMs) {
  return CoreLib::instance().api().scanPorts(target, ports, timeoutMs);
}

BridgeStream<ProjectScanProgressData> scanProjects(const QStringList& roots, quint32 idleDays,
                                                   quint64 cancelToken) {
  return CoreLib::instance().api().scanProjects(roots, idleDays, cancelToken);
}

QStringList setAppDataDir(const QString& path) {
  return CoreLib::instance().api().setAppDataDir(path);
}

void setCleanerProjectRoots(const QStringList& roots) {
  CoreLib::instance().api().setCleanerProjectRoots(roots);
}

QFuture<bool> setStartupItemEnabled(const QString& path, bool enabled) {
  return CoreLib::instance().api().setStartupItemEnabled(path, enabled);
}

QFuture<ShredResultData> shredFiles(const QStringList& paths, quint32 passes) {
  return CoreLib::instance().api().shredFiles(paths, passes);
}

QFuture<UninstallResultData> uninstallApp(const QString& appName, const QString& appPath,
                                          const QStringList& leftoverPaths, bool toTrash) {
  return CoreLib::instance().api().uninstallApp(appName, appPath, leftoverPaths, toTrash);
}

}  // namespace zt::app::api
