// The bridge operations of the network probes: each refuses a text argument holding a NUL byte,
// hands its engine call to the blocking pool and answers the operation's fixed value when that
// work is lost.

#include <stdexcept>

#include "engines/probes_engine.h"
#include "operations/blocking_operation.h"
#include "operations/text_arguments.h"
#include "zt_bridge/core_records.h"
#include "zt_bridge/operation_handlers.h"

namespace zt::operations {

std::optional<WifiInfoData> get_wifi_info() {
  return run_blocking_operation([] { return network::read_wifi_info(); },
                                std::optional<WifiInfoData>{});
}

std::vector<WifiNetworkData> scan_nearby_networks() {
  return run_blocking_operation([] { return network::scan_wifi_networks(); },
                                std::vector<WifiNetworkData>{});
}

DnsConfigData get_dns_config() {
  return run_blocking_operation([] { return network::get_dns_config(); }, DnsConfigData{});
}

namespace {

// The probe's answer, or its missing tool as the operation's error value.
template <class T>
Outcome<T, MissingToolData> answer_of(helpers::Result<T, MissingToolData> found) {
  if (found) return Outcome<T, MissingToolData>::success(std::move(found).value());
  return Outcome<T, MissingToolData>::failure(found.error());
}

}  // namespace

Outcome<std::vector<DnsRecordData>, MissingToolData> dns_lookup(std::string name,
                                                                std::string record_type) {
  refuse_nul_byte(name, "host name");
  refuse_nul_byte(record_type, "record type");
  return answer_of(run_blocking_operation(
      [name = std::move(name), type = std::move(record_type)] {
        return network::dns_lookup(name, type);
      },
      helpers::Result<std::vector<DnsRecordData>, MissingToolData>(std::vector<DnsRecordData>{})));
}

Outcome<std::vector<TracerouteHopData>, MissingToolData> run_traceroute(std::string target,
                                                                        std::uint8_t max_hops) {
  refuse_nul_byte(target, "target");
  return answer_of(run_blocking_operation(
      [target = std::move(target), max_hops] { return network::run_traceroute(target, max_hops); },
      helpers::Result<std::vector<TracerouteHopData>, MissingToolData>(
          std::vector<TracerouteHopData>{})));
}

// A table that could not be read fails the call: an empty list would read as no sockets.
Outcome<std::vector<ActiveConnectionData>, MissingToolData> get_active_connections() {
  return answer_of(run_blocking_operation_or(
      [] { return network::get_active_connections(); },
      [](const std::string& failure)
          -> helpers::Result<std::vector<ActiveConnectionData>, MissingToolData> {
        throw std::runtime_error(failure);
      }));
}

std::vector<NetworkDeviceData> scan_network_devices(std::string range) {
  refuse_nul_byte(range, "address range");
  return run_blocking_operation(
      [range = std::move(range)] { return network::scan_network_devices(range); },
      std::vector<NetworkDeviceData>{});
}

// The scan waits on its sockets for up to the time-out per round, so it runs on the blocking
// pool rather than holding a worker of the runtime.
PortScanResultData scan_ports(std::string target, std::vector<std::uint16_t> ports,
                              std::uint32_t timeout_ms, std::uint32_t concurrency) {
  refuse_nul_byte(target, "target");
  return run_blocking_operation(
      [target = std::move(target), ports = std::move(ports), timeout_ms, concurrency] {
        return network::scan_ports(target, ports, timeout_ms, concurrency);
      },
      PortScanResultData{});
}

}  // namespace zt::operations
