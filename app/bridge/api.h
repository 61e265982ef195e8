#pragma once

// The client functions: one per core operation that the user interface uses, and the
// only way pages and services reach the core. Each checks first that the bridge is
// initialised (BridgeStateError otherwise, before anything is sent), then calls the
// operation with its parameters in wire order. Synchronous operations return the value;
// asynchronous ones a future completed on the event loop; streaming ones the stream of
// progress records, whose last record carries the result (see BridgeService for the
// drained form). Errors: CorePanic, BridgeReplyError, the decoding's WireFormatError,
// and the operation's own error value (EncryptorFailureData for encryptFile and
// decryptFile, CoreTextError for setAppDataDir, CoreException in a stream).

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "bridge/records.h"
#include "core/bridge/bridge_stream.h"

namespace zt::app::api {

void cancelScan(quint64 token);
QFuture<QList<IntegrityChangeData>> checkFileIntegrity(const QList<FileIntegrityEntry>& baseline,
                                                       const QStringList& paths);
BridgeStream<CleanProgressData> cleanJunkFiles(const QStringList& paths, bool toTrash,
                                               quint64 cancelToken);
QFuture<ChecksumResultData> computeFileChecksums(const QString& path);
QFuture<QList<FileIntegrityEntry>> computeFileIntegrity(const QStringList& paths);
QFuture<DecryptResultData> decryptFile(const QString& input, const QString& output,
                                       const QString& password);
std::optional<QString> deletionRefusal(const QString& path);
QFuture<QList<DnsRecordData>> dnsLookup(const QString& name, const QString& recordType);
QFuture<EncryptResultData> encryptFile(const QString& input, const QString& output,
                                       const QString& password);
QFuture<QList<LeftoverFileData>> findAppLeftovers(const QString& bundleId, const QString& appName);
QFuture<DuplicateScanResultData> findDuplicates(const QString& path, quint64 minSize,
                                                bool includeHidden);
QFuture<QList<ActiveConnectionData>> getActiveConnections();
QFuture<std::optional<BatteryInfoData>> getBatteryInfo();
QFuture<DetailedMetricsData> getDetailedMetrics();
QFuture<QList<DiskHealthData>> getDiskHealth();
QFuture<DnsConfigData> getDnsConfig();
QFuture<QList<PrivacyPermissionData>> getPrivacyPermissions();
QFuture<QList<ProcessInfoData>> getProcessList();
QFuture<QList<StartupItemData>> getStartupItems();
SystemInfo getSystemInfo();
QFuture<std::optional<WifiInfoData>> getWifiInfo();
QFuture<bool> killProcess(quint32 pid, bool force);
QFuture<std::optional<QString>> linuxUninstallPlan(const QString& appPath);
quint64 newScanToken();
QFuture<SecurityAuditData> runSecurityAudit();
QFuture<ToolCommandResultData> runToolCommand(const ToolCommandData& command);
// Always traces at most 30 hops.
QFuture<QList<TracerouteHopData>> runTraceroute(const QString& target);
QFuture<DiskNodeData> scanDiskUsage(const QString& root);
QFuture<QList<InstalledAppData>> scanInstalledApps();
QFuture<ScanResultData> scanJunkFiles(const QStringList& categories, quint32 minAgeHours,
                                      bool includeHidden, quint32 downloadsOldDays);
BridgeStream<JunkScanProgressData> scanJunkFilesReporting(const QStringList& categories,
                                                          quint32 minAgeHours, bool includeHidden,
                                                          quint32 downloadsOldDays,
                                                          quint64 cancelToken);
// Always asks for at most 500 files.
QFuture<QList<LargeFileData>> scanLargeFiles(const QString& root, quint64 minSize);
QFuture<MalwareScanResultData> scanMalwareHeuristics(const QStringList& paths);
QFuture<MalwareScanResultData> scanMalwareHeuristicsCancellable(const QStringList& paths,
                                                                quint64 cancelToken);
QFuture<QList<WifiNetworkData>> scanNearbyNetworks();
QFuture<QList<NetworkDeviceData>> scanNetworkDevices(const QString& range);
// Always probes 100 ports at a time.
QFuture<PortScanResultData> scanPorts(const QString& target, const QList<quint16>& ports,
                                      quint32 timeoutMs);
BridgeStream<ProjectScanProgressData> scanProjects(const QStringList& roots, quint32 idleDays,
                                                   quint64 cancelToken);
QStringList setAppDataDir(const QString& path);
void setCleanerProjectRoots(const QStringList& roots);
QFuture<bool> setStartupItemEnabled(const QString& path, bool enabled);
QFuture<ShredResultData> shredFiles(const QStringList& paths, quint32 passes);
QFuture<UninstallResultData> uninstallApp(const QString& appName, const QString& appPath,
                                          const QStringList& leftoverPaths, bool toTrash);

}  // namespace zt::app::api
