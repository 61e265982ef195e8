// Operations whose engines are not built yet. Each answers with a panic reply that names
// the missing work. When an engine lands, its issue deletes the stub here and defines the
// handler beside the engine.

#include <stdexcept>
#include <string>

#include "zt_bridge/operation_handlers.h"

namespace zt::ops {
namespace {

[[noreturn]] void notAvailable(const char* operation, const char* missingWork) {
  throw std::runtime_error(std::string(operation) + " is not available yet: " + missingWork);
}

}  // namespace

void clean_junk_files(std::vector<std::string>, bool, std::uint64_t, std::shared_ptr<ProgressSink>) {
  notAvailable("clean_junk_files", "the clean executor is not built");
}

std::vector<DnsRecordData> dns_lookup(std::string, std::string) {
  notAvailable("dns_lookup", "the network probes are not built");
}

std::vector<ActiveConnectionData> get_active_connections() {
  notAvailable("get_active_connections", "the network probes are not built");
}

std::optional<BatteryInfoData> get_battery_info() {
  notAvailable("get_battery_info", "the system probes are not built");
}

DetailedMetricsData get_detailed_metrics() {
  notAvailable("get_detailed_metrics", "the system probes are not built");
}

std::string get_device_name() {
  notAvailable("get_device_name", "the system probes are not built");
}

std::vector<DiskHealthData> get_disk_health() {
  notAvailable("get_disk_health", "the system probes are not built");
}

DnsConfigData get_dns_config() {
  notAvailable("get_dns_config", "the network probes are not built");
}

std::vector<PrivacyPermissionData> get_privacy_permissions() {
  notAvailable("get_privacy_permissions", "the system probes are not built");
}

std::vector<ProcessInfoData> get_process_list() {
  notAvailable("get_process_list", "the system probes are not built");
}

SystemInfo get_system_info() {
  notAvailable("get_system_info", "the system probes are not built");
}

std::optional<WifiInfoData> get_wifi_info() {
  notAvailable("get_wifi_info", "the network probes are not built");
}

bool kill_process(std::uint32_t, bool) {
  notAvailable("kill_process", "the system probes are not built");
}

std::vector<TracerouteHopData> run_traceroute(std::string, std::uint8_t) {
  notAvailable("run_traceroute", "the network probes are not built");
}

std::vector<WifiNetworkData> scan_nearby_networks() {
  notAvailable("scan_nearby_networks", "the network probes are not built");
}

std::vector<NetworkDeviceData> scan_network_devices(std::string) {
  notAvailable("scan_network_devices", "the network probes are not built");
}

PortScanResultData scan_ports(std::string, std::vector<std::uint16_t>, std::uint32_t, std::uint32_t) {
  notAvailable("scan_ports", "the network probes are not built");
}

void scan_projects(std::vector<std::string>, std::uint32_t, std::uint64_t, std::shared_ptr<ProgressSink>) {
  notAvailable("scan_projects", "the idle-project scan is not built");
}

}  // namespace zt::ops
