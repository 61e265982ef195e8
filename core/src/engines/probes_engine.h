#pragma once

// What the bridge operations use of the system information, monitor and network probes, each
// implemented in its own folder.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engines/bridge_records_fwd.h"
#include "helpers/result.h"

namespace zt::system_info {

// Called on the user interface's thread: must not wait on other operations.
bridge::SystemInfo get_system_info();
// The computer name, else the host name, else "Unknown Device".
std::string get_device_name();

}  // namespace zt::system_info

namespace zt::monitor {

bridge::DetailedMetricsData sample_detailed_metrics();
std::vector<bridge::ProcessInfoData> list_processes();
bool terminate_process(std::uint32_t pid, bool force);
std::optional<bridge::BatteryInfoData> get_battery_info();
std::vector<bridge::DiskHealthData> get_disk_health();
std::vector<bridge::PrivacyPermissionData> list_privacy_permissions();

}  // namespace zt::monitor

namespace zt::network {

std::optional<bridge::WifiInfoData> read_wifi_info();
std::vector<bridge::WifiNetworkData> scan_wifi_networks();
bridge::DnsConfigData get_dns_config();
// A lookup or trace whose system tool is not installed answers the missing program.
helpers::Result<std::vector<bridge::DnsRecordData>, bridge::MissingToolData> dns_lookup(
    const std::string& name, const std::string& recordType);
helpers::Result<std::vector<bridge::TracerouteHopData>, bridge::MissingToolData> run_traceroute(
    const std::string& target, std::uint8_t maxHops);
// The open sockets through lsof, else ss; the missing program when neither is installed.
// Throws when the tool ran and could not read them (its exit status and first error line).
helpers::Result<std::vector<bridge::ActiveConnectionData>, bridge::MissingToolData>
get_active_connections();
std::vector<bridge::NetworkDeviceData> scan_network_devices(const std::string& range);
// The port scanner; the scan_ports operation is its own asynchronous body around this.
bridge::PortScanResultData scan_ports(const std::string& target,
                                      const std::vector<std::uint16_t>& ports,
                                      std::uint32_t timeoutMs, std::uint32_t concurrency);

}  // namespace zt::network
