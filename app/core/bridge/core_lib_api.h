#pragma once

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/bridge/bridge_stream.h"
#include "core/bridge/call_handler.h"
#include "zt_bridge/client_records.h"

namespace zt::app {

namespace records = bridge::client;

// One method per core operation that the user interface calls, with the parameters in
// wire order. Synchronous operations return their value, asynchronous ones a future that
// completes on the event loop, streaming ones their stream of progress items.
class CoreLibApi {
 public:
  // Traceroute hops, large-file results and port-scan concurrency are the same at every
  // call.
  static constexpr quint8 kTracerouteHops = 30;
  static constexpr quint32 kLargeFileResults = 500;
  static constexpr quint32 kPortScanConcurrency = 100;

  explicit CoreLibApi(std::shared_ptr<CoreLibBinding> binding) : handler_(std::move(binding)) {}

  CallHandler& handler() { return handler_; }

  void cancelScan(quint64 token);
  QFuture<QList<records::IntegrityChangeData>> checkFileIntegrity(
      const QList<records::FileIntegrityEntry>& baseline, const QStringList& paths);
  BridgeStream<records::CleanProgressData> cleanJunkFiles(const QStringList& paths, bool toTrash,
                                                          quint64 cancelToken);
  QFuture<records::ChecksumResultData> computeFileChecksums(const QString& path);
  QFuture<QList<records::FileIntegrityEntry>> computeFileIntegrity(const QStringList& paths);
  QFuture<records::DecryptResultData> decryptFile(const QString& input, const QString& output,
                                                  const QString& password);
  std::optional<QString> deletionRefusal(const QString& path);
  QFuture<QList<records::DnsRecordData>> dnsLookup(const QString& name, const QString& recordType);
  QFuture<records::EncryptResultData> encryptFile(const QString& input, const QString& output,
                                                  const QString& password);
  QFuture<QList<records::LeftoverFileData>> findAppLeftovers(const QString& bundleId,
                                                             const QString& appName);
  QFuture<records::DuplicateScanResultData> findDuplicates(const QString& path, quint64 minSize,
                                                           bool includeHidden);
  QFuture<QList<records::ActiveConnectionData>> getActiveConnections();
  QFuture<std::optional<records::BatteryInfoData>> getBatteryInfo();
  QFuture<records::DetailedMetricsData> getDetailedMetrics();
  QFuture<QList<records::DiskHealthData>> getDiskHealth();
  QFuture<records::DnsConfigData> getDnsConfig();
  QFuture<QList<records::PrivacyPermissionData>> getPrivacyPermissions();
  QFuture<QList<records::ProcessInfoData>> getProcessList();
  QFuture<QList<records::StartupItemData>> getStartupItems();
  records::SystemInfo getSystemInfo();
  QFuture<std::optional<records::WifiInfoData>> getWifiInfo();
  QFuture<void> initApp();
  QFuture<bool> killProcess(quint32 pid, bool force);
  QFuture<std::optional<QString>> linuxUninstallPlan(const QString& appPath);
  quint64 newScanToken();
  QFuture<records::SecurityAuditData> runSecurityAudit();
  QFuture<records::ToolCommandResultData> runToolCommand(const records::ToolCommandData& command);
  QFuture<QList<records::TracerouteHopData>> runTraceroute(const QString& target);
  QFuture<records::DiskNodeData> scanDiskUsage(const QString& root);
  QFuture<QList<records::InstalledAppData>> scanInstalledApps();
  QFuture<records::ScanResultData> scanJunkFiles(const QStringList& categories, quint32 minAgeHours,
                                                 bool includeHidden, quint32 downloadsOldDays);
  BridgeStream<records::JunkScanProgressData> scanJunkFilesReporting(const QStringList& categories,
                                                                     quint32 minAgeHours,
                                                                     bool includeHidden,
                                                                     quint32 downloadsOldDays,
                                                                     quint64 cancelToken);
  QFuture<QList<records::LargeFileData>> scanLargeFiles(const QString& root, quint64 minSize);
  QFuture<records::MalwareScanResultData> scanMalwareHeuristics(const QStringList& paths);
  QFuture<records::MalwareScanResultData> scanMalwareHeuristicsCancellable(const QStringList& paths,
                                                                           quint64 cancelToken);
  QFuture<QList<records::WifiNetworkData>> scanNearbyNetworks();
  QFuture<QList<records::NetworkDeviceData>> scanNetworkDevices(const QString& range);
  QFuture<records::PortScanResultData> scanPorts(const QString& target, const QList<quint16>& ports,
                                                 quint32 timeoutMs);
  BridgeStream<records::ProjectScanProgressData> scanProjects(const QStringList& roots,
                                                              quint32 idleDays,
                                                              quint64 cancelToken);
  QStringList setAppDataDir(const QString& path);
  void setCleanerProjectRoots(const QStringList& roots);
  QFuture<bool> setStartupItemEnabled(const QString& path, bool enabled);
  QFuture<records::ShredResultData> shredFiles(const QStringList& paths, quint32 passes);
  QFuture<records::UninstallResultData> uninstallApp(const QString& appName, const QString& appPath,
                                                     const QStringList& leftoverPaths,
                                                     bool toTrash);

 private:
  CallHandler handler_;
};

}  // namespace zt::app
