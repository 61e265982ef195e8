#pragma once

// The bridge records that the engines hand back to the operation bodies. Their fields are
// generated from the bridge schema; engine headers only need their names.
namespace zt::bridge {

// Cleaner
struct CleanResultData;
struct JunkFileEntry;
struct JunkNoteEntry;
// Applications
struct InstalledAppData;
struct LeftoverFileData;
struct StartupItemData;
struct UninstallResultData;
struct OrphanedAppData;
// System, device and network probes
struct SystemInfo;
struct PlatformInfo;
struct DetailedMetricsData;
struct ProcessInfoData;
struct BatteryInfoData;
struct DiskHealthData;
struct PrivacyPermissionData;
struct WifiInfoData;
struct WifiNetworkData;
struct DnsConfigData;
struct DnsRecordData;
struct MissingToolData;
struct TracerouteHopData;
struct ActiveConnectionData;
struct NetworkDeviceData;
struct PortScanResultData;
// Security, file tools and encryption
struct SecurityAuditData;
struct ThreatData;
struct FileIntegrityEntry;
struct IntegrityChangeData;
struct IntegrityBaselineData;
struct IntegrityCheckData;
struct ChecksumResultData;
struct DuplicateScanResultData;
struct LargeFileData;
struct LargeFileScanData;
struct DiskNodeData;
struct DiskUsageScanData;
struct ShredResultData;
struct EncryptResultData;
struct DecryptResultData;

}  // namespace zt::bridge
