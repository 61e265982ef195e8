#pragma once

// The records that cross the bridge, under the names the pages use. They are immutable
// values: built from all their fields in wire order, read through getters named after
// the fields; equality and hash cover every field, list fields by identity. u64 fields
// are exact; a reader that computes with signed numbers (sums, sizes and dates handed to
// QML) converts them with saturatedToSigned.

#include "zt_bridge/client_records.h"

namespace zt::app {

using bridge::client::saturatedToSigned;

using bridge::client::ActiveConnectionData;
using bridge::client::AuditCheckData;
using bridge::client::BatteryInfoData;
using bridge::client::CategoryScanResult;
using bridge::client::ChecksumResultData;
using bridge::client::CleanProgressData;
using bridge::client::CleanResultData;
using bridge::client::CpuMetricsData;
using bridge::client::DecryptResultData;
using bridge::client::DetailedMetricsData;
using bridge::client::DiskHealthData;
using bridge::client::DiskNodeData;
using bridge::client::DnsConfigData;
using bridge::client::DnsRecordData;
using bridge::client::DuplicateFileData;
using bridge::client::DuplicateGroupData;
using bridge::client::DuplicateScanResultData;
using bridge::client::EncryptorFailureData;
using bridge::client::EncryptResultData;
using bridge::client::FileIntegrityEntry;
using bridge::client::IdleProjectData;
using bridge::client::InstalledAppData;
using bridge::client::IntegrityChangeData;
using bridge::client::JunkFileEntry;
using bridge::client::JunkNoteEntry;
using bridge::client::JunkScanProgressData;
using bridge::client::LargeFileData;
using bridge::client::LeftoverFileData;
using bridge::client::MalwareScanResultData;
using bridge::client::MemoryMetricsData;
using bridge::client::NetworkDeviceData;
using bridge::client::NetworkIoData;
using bridge::client::PortResultData;
using bridge::client::PortScanResultData;
using bridge::client::PrivacyAppEntry;
using bridge::client::PrivacyPermissionData;
using bridge::client::ProcessInfoData;
using bridge::client::ProjectOutputData;
using bridge::client::ProjectScanProgressData;
using bridge::client::ScanResultData;
using bridge::client::SecurityAuditData;
using bridge::client::ShredResultData;
using bridge::client::StartupItemData;
using bridge::client::SystemInfo;
using bridge::client::ThreatData;
using bridge::client::ToolCommandData;
using bridge::client::ToolCommandResultData;
using bridge::client::TracerouteHopData;
using bridge::client::UninstallResultData;
using bridge::client::WifiInfoData;
using bridge::client::WifiNetworkData;

}  // namespace zt::app
