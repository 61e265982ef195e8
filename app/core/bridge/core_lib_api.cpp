#include "core/bridge/core_lib_api.h"

namespace zt::app {

namespace op = bridge::client::op;
using namespace bridge::client;

void CoreLibApi::cancelScan(quint64 token) { handler_.callSync<op::CancelScan>(token); }

QFuture<QList<IntegrityChangeData>> CoreLibApi::checkFileIntegrity(
    const QList<FileIntegrityEntry>& baseline, const QStringList& paths) {
  return handler_.callAsync<op::CheckFileIntegrity>(baseline, paths);
}

BridgeStream<CleanProgressData> CoreLibApi::cleanJunkFiles(const QStringList& paths, bool toTrash,
                                                           quint64 cancelToken) {
  return handler_.callStream<op::CleanJunkFiles>(paths, toTrash, cancelToken);
}

QFuture<ChecksumResultData> CoreLibApi::computeFileChecksums(const QString& path) {
  return handler_.callAsync<op::ComputeFileChecksums>(path);
}

QFuture<QList<FileIntegrityEntry>> CoreLibApi::computeFileIntegrity(const QStringList& paths) {
  return handler_.callAsync<op::ComputeFileIntegrity>(paths);
}

QFuture<DecryptResultData> CoreLibApi::decryptFile(const QString& input, const QString& output,
                                                   const QString& password) {
  return handler_.callAsync<op::DecryptFile>(input, output, password);
}

std::optional<QString> CoreLibApi::deletionRefusal(const QString& path) {
  return handler_.callSync<op::DeletionRefusal>(path);
}

QFuture<QList<DnsRecordData>> CoreLibApi::dnsLookup(const QString& name,
                                                    const QString& recordType) {
  return handler_.callAsync<op::DnsLookup>(name, recordType);
}

QFuture<EncryptResultData> CoreLibApi::encryptFile(const QString& input, const QString& output,
                                                   const QString& password) {
  return handler_.callAsync<op::EncryptFile>(input, output, password);
}

QFuture<QList<LeftoverFileData>> CoreLibApi::findAppLeftovers(const QString& bundleId,
                                                              const QString& appName) {
  return handler_.callAsync<op::FindAppLeftovers>(bundleId, appName);
}

QFuture<DuplicateScanResultData> CoreLibApi::findDuplicates(const QString& path, quint64 minSize,
                                                            bool includeHidden) {
  return handler_.callAsync<op::FindDuplicates>(path, minSize, includeHidden);
}

QFuture<QList<ActiveConnectionData>> CoreLibApi::getActiveConnections() {
  return handler_.callAsync<op::GetActiveConnections>();
}

QFuture<std::optional<BatteryInfoData>> CoreLibApi::getBatteryInfo() {
  return handler_.callAsync<op::GetBatteryInfo>();
}

QFuture<DetailedMetricsData> CoreLibApi::getDetailedMetrics() {
  return handler_.callAsync<op::GetDetailedMetrics>();
}

QFuture<QList<DiskHealthData>> CoreLibApi::getDiskHealth() {
  return handler_.callAsync<op::GetDiskHealth>();
}

QFuture<DnsConfigData> CoreLibApi::getDnsConfig() { return handler_.callAsync<op::GetDnsConfig>(); }

QFuture<QList<PrivacyPermissionData>> CoreLibApi::getPrivacyPermissions() {
  return handler_.callAsync<op::GetPrivacyPermissions>();
}

QFuture<QList<ProcessInfoData>> CoreLibApi::getProcessList() {
  return handler_.callAsync<op::GetProcessList>();
}

QFuture<QList<StartupItemData>> CoreLibApi::getStartupItems() {
  return handler_.callAsync<op::GetStartupItems>();
}

SystemInfo CoreLibApi::getSystemInfo() { return handler_.callSync<op::GetSystemInfo>(); }

QFuture<std::optional<WifiInfoData>> CoreLibApi::getWifiInfo() {
  return handler_.callAsync<op::GetWifiInfo>();
}

QFuture<void> CoreLibApi::initApp() { return handler_.callAsync<op::InitApp>(); }

QFuture<bool> CoreLibApi::killProcess(quint32 pid, bool force) {
  return handler_.callAsync<op::KillProcess>(pid, force);
}

QFuture<std::optional<QString>> CoreLibApi::linuxUninstallPlan(const QString& appPath) {
  return handler_.callAsync<op::LinuxUninstallPlan>(appPath);
}

quint64 CoreLibApi::newScanToken() { return handler_.callSync<op::NewScanToken>(); }

QFuture<SecurityAuditData> CoreLibApi::runSecurityAudit() {
  return handler_.callAsync<op::RunSecurityAudit>();
}

QFuture<ToolCommandResultData> CoreLibApi::runToolCommand(const ToolCommandData& command) {
  return handler_.callAsync<op::RunToolCommand>(command);
}

QFuture<QList<TracerouteHopData>> CoreLibApi::runTraceroute(const QString& target) {
  return handler_.callAsync<op::RunTraceroute>(target, kTracerouteHops);
}

QFuture<DiskNodeData> CoreLibApi::scanDiskUsage(const QString& root) {
  return handler_.callAsync<op::ScanDiskUsage>(root);
}

QFuture<QList<InstalledAppData>> CoreLibApi::scanInstalledApps() {
  return handler_.callAsync<op::ScanInstalledApps>();
}

QFuture<ScanResultData> CoreLibApi::scanJunkFiles(const QStringList& categories,
                                                  quint32 minAgeHours, bool includeHidden,
                                                  quint32 downloadsOldDays) {
  return handler_.callAsync<op::ScanJunkFiles>(categories, minAgeHours, includeHidden,
                                               downloadsOldDays);
}

BridgeStream<JunkScanProgressData> CoreLibApi::scanJunkFilesReporting(const QStringList& categories,
                                                                      quint32 minAgeHours,
                                                                      bool includeHidden,
                                                                      quint32 downloadsOldDays,
                                                                      quint64 cancelToken) {
  return handler_.callStream<op::ScanJunkFilesReporting>(categories, minAgeHours, includeHidden,
                                                         downloadsOldDays, cancelToken);
}

QFuture<QList<LargeFileData>> CoreLibApi::scanLargeFiles(const QString& root, quint64 minSize) {
  return handler_.callAsync<op::ScanLargeFiles>(root, minSize, kLargeFileResults);
}

QFuture<MalwareScanResultData> CoreLibApi::scanMalwareHeuristics(const QStringList& paths) {
  return handler_.callAsync<op::ScanMalwareHeuristics>(paths);
}

QFuture<MalwareScanResultData> CoreLibApi::scanMalwareHeuristicsCancellable(
    const QStringList& paths, quint64 cancelToken) {
  return handler_.callAsync<op::ScanMalwareHeuristicsCancellable>(paths, cancelToken);
}

QFuture<QList<WifiNetworkData>> CoreLibApi::scanNearbyNetworks() {
  return handler_.callAsync<op::ScanNearbyNetworks>();
}

QFuture<QList<NetworkDeviceData>> CoreLibApi::scanNetworkDevices(const QString& range) {
  return handler_.callAsync<op::ScanNetworkDevices>(range);
}

QFuture<PortScanResultData> CoreLibApi::scanPorts(const QString& target,
                                                  const QList<quint16>& ports, quint32 timeoutMs) {
  return handler_.callAsync<op::ScanPorts>(target, ports, timeoutMs, kPortScanConcurrency);
}

BridgeStream<ProjectScanProgressData> CoreLibApi::scanProjects(const QStringList& roots,
                                                               quint32 idleDays,
                                                               quint64 cancelToken) {
  return handler_.callStream<op::ScanProjects>(roots, idleDays, cancelToken);
}

QStringList CoreLibApi::setAppDataDir(const QString& path) {
  return handler_.callSync<op::SetAppDataDir>(path);
}

void CoreLibApi::setCleanerProjectRoots(const QStringList& roots) {
  handler_.callSync<op::SetCleanerProjectRoots>(roots);
}

QFuture<bool> CoreLibApi::setStartupItemEnabled(const QString& path, bool enabled) {
  return handler_.callAsync<op::SetStartupItemEnabled>(path, enabled);
}

QFuture<ShredResultData> CoreLibApi::shredFiles(const QStringList& paths, quint32 passes) {
  return handler_.callAsync<op::ShredFiles>(paths, passes);
}

QFuture<UninstallResultData> CoreLibApi::uninstallApp(const QString& appName,
                                                      const QString& appPath,
                                                      const QStringList& leftoverPaths,
                                                      bool toTrash) {
  return handler_.callAsync<op::UninstallApp>(appName, appPath, leftoverPaths, toTrash);
}

}  // namespace zt::app
