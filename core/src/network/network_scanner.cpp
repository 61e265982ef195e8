#include "network/network_scanner.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engines/probes_engine.h"
#include "helpers/orders.h"
#include "helpers/path_text.h"
#include "network/host_text.h"
#include "network/mac_vendors.h"
#include "network/network_device_type.h"
#include "platform/linux/network_config.h"
#include "system_info/build_platform.h"
#include "system_info/tool_runs.h"
#include "system_info/tool_text.h"

namespace zt::network {
namespace {

constexpr std::size_t kPingBatch = 50;
constexpr auto kPauseAfterSweep = std::chrono::milliseconds(200);

std::optional<std::uint32_t> dotted_quad(std::string_view address) {
  std::vector<std::uint32_t> octets;
  for (const auto piece : system_info::split_all(address, '.')) {
    if (const auto value = system_info::parse_unsigned(piece, 255))
      octets.push_back(static_cast<std::uint32_t>(*value));
  }
  if (octets.size() != 4) return std::nullopt;
  return (octets[0] << 24) | (octets[1] << 16) | (octets[2] << 8) | octets[3];
}

// The ping makes the system learn the host's address; its answer tells that the host is
// there now.
bool ping_host_once(const std::string& host) {
  const std::vector<std::string> args =
      system_info::kBuiltForMac ? std::vector<std::string>{"-c", "1", "-t", "1", "--", host}
                                : std::vector<std::string>{"-c", "1", "-W", "1", "--", host};
  const auto run = system_info::run_tool("ping", args);
  return run && run->success();
}

void name_by_reverse_lookup(std::vector<bridge::NetworkDeviceData>& devices,
                            const DiscoverySeams& seams) {
  std::vector<std::optional<std::string>> found(devices.size());
  {
    std::vector<std::jthread> lookups;
    for (std::size_t i = 0; i < devices.size(); ++i) {
      if (devices[i].hostName) continue;
      lookups.emplace_back([&slot = found[i], ip = devices[i].ip, &seams] {
        try {
          slot = seams.reverseLookup(ip);
        } catch (...) {
          // A failed lookup leaves the device for the multicast step.
        }
      });
    }
  }
  for (std::size_t i = 0; i < devices.size(); ++i) {
    if (found[i]) devices[i].hostName = std::move(found[i]);
  }
}

void name_by_multicast(std::vector<bridge::NetworkDeviceData>& devices,
                       const DiscoverySeams& seams) {
  std::vector<std::string> unnamed;
  for (const auto& device : devices) {
    if (!device.hostName) unnamed.push_back(device.ip);
  }
  if (unnamed.empty()) return;
  const auto names = mdns_resolve_names(unnamed, seams.mdns);
  for (auto& device : devices) {
    if (device.hostName) continue;
    if (const auto found = names.find(device.ip); found != names.end())
      device.hostName = found->second;
  }
}

std::optional<std::string> system_reverse_lookup(const std::string& ip) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  if (inet_pton(AF_INET, ip.c_str(), &address.sin_addr) != 1) return std::nullopt;
  std::array<char, 256> host{};
  if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), sizeof address, host.data(),
                  host.size(), nullptr, 0, 0) != 0) {
    return std::nullopt;
  }
  auto name = helpers::lossy_utf8(host.data());
  if (name.empty() || name == ip) return std::nullopt;
  return name;
}

std::optional<std::string> mac_default_range() {
  const auto route = system_info::successful_output("route", {"-n", "get", "default"});
  const auto interface = route ? parse_route_interface(*route) : std::nullopt;
  if (!interface || !is_tool_host_operand(*interface, true)) return std::nullopt;
  const auto config = system_info::successful_output("ifconfig", {*interface});
  return config ? parse_ifconfig_range(*config) : std::nullopt;
}

}  // namespace

// A ping worker that fails ends the scan (the caller answers no devices) once the started
// workers have ended; it never takes the process down.
std::set<std::string> ping_sweep(const std::vector<std::string>& hosts) {
  std::set<std::string> answered;
  std::mutex answers;
  for (std::size_t start = 0; start < hosts.size(); start += kPingBatch) {
    std::atomic<bool> failed{false};
    {
      std::vector<std::jthread> batch;  // joined when the batch ends, also on a failed start
      for (std::size_t i = start; i < std::min(hosts.size(), start + kPingBatch); ++i) {
        batch.emplace_back([host = hosts[i], &failed, &answered, &answers] {
          try {
            if (!ping_host_once(host)) return;
            const std::lock_guard guard(answers);
            answered.insert(host);
          } catch (...) {
            failed = true;
          }
        });
      }
    }
    if (failed) throw std::runtime_error("a ping worker of the device scan failed");
  }
  std::this_thread::sleep_for(kPauseAfterSweep);
  return answered;
}

std::string network_range_text(std::uint32_t address, std::uint32_t mask) {
  const auto network = address & mask;
  const auto prefix = std::countl_one(mask);
  return std::to_string(network >> 24) + "." + std::to_string((network >> 16) & 0xFF) + "." +
         std::to_string((network >> 8) & 0xFF) + "." + std::to_string(network & 0xFF) + "/" +
         std::to_string(prefix);
}

std::optional<std::string> parse_route_interface(std::string_view output) {
  for (const auto& raw : system_info::output_lines(output)) {
    const auto line = system_info::trim(raw);
    if (!line.starts_with("interface:")) continue;
    return std::string(system_info::trim(system_info::before_first(line.substr(10), ':')));
  }
  return std::nullopt;
}

std::optional<std::string> parse_ifconfig_range(std::string_view output) {
  for (const auto& raw : system_info::output_lines(output)) {
    const auto line = system_info::trim(raw);
    if (!line.starts_with("inet ")) continue;
    const auto fields = system_info::split_whitespace(line);
    if (fields.size() < 4 || fields[2] != "netmask") continue;
    auto maskText = fields[3];
    while (maskText.starts_with("0x")) maskText.remove_prefix(2);
    if (maskText.starts_with('+')) maskText.remove_prefix(1);
    if (maskText.empty() || maskText.size() > 8 ||
        maskText.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
      continue;
    }
    const auto mask = static_cast<std::uint32_t>(std::stoul(std::string(maskText), nullptr, 16));
    const auto address = dotted_quad(fields[1]);
    if (!address) continue;
    return network_range_text(*address, mask);
  }
  return std::nullopt;
}

std::vector<std::string> subnet_hosts(std::string_view range) {
  const auto pieces = system_info::split_all(system_info::before_first(range, '/'), '.');
  if (pieces.size() != 4) return {};
  for (std::size_t i = 0; i < 3; ++i) {
    if (pieces[i].empty() || pieces[i].find_first_not_of("0123456789") != std::string_view::npos ||
        !system_info::parse_unsigned(pieces[i], 255)) {
      return {};
    }
  }
  const auto base =
      std::string(pieces[0]) + "." + std::string(pieces[1]) + "." + std::string(pieces[2]) + ".";
  std::vector<std::string> hosts;
  for (int last = 1; last <= 254; ++last) hosts.push_back(base + std::to_string(last));
  return hosts;
}

std::string normalize_mac(std::string_view text) {
  std::string normalized;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find_first_of(":-", start);
    auto piece = system_info::to_upper_ascii(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (piece.size() == 1) piece.insert(0, "0");
    normalized += piece;
    if (end == std::string_view::npos) return normalized;
    normalized += ':';
    start = end + 1;
  }
}

std::vector<bridge::NetworkDeviceData> parse_arp_table(std::string_view listing) {
  std::vector<bridge::NetworkDeviceData> devices;
  for (const auto& raw : system_info::output_lines(listing)) {
    const auto line = system_info::trim(raw);
    if (line.empty() || line.find("(incomplete)") != std::string_view::npos) continue;
    const auto open = line.find('(');
    const auto close = line.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || open >= close)
      continue;
    const auto at = line.find(" at ");
    if (at == std::string_view::npos) continue;
    auto hardware = line.substr(at + 4);
    hardware =
        system_info::trim(hardware.substr(0, std::min(hardware.find(" on "), hardware.size())));
    if (hardware.empty() || hardware.find(':') == std::string_view::npos) continue;

    const auto name = system_info::trim(line.substr(0, open));
    devices.push_back(cached_device(
        std::string(line.substr(open + 1, close - open - 1)), hardware,
        name.empty() || name == "?" ? std::nullopt : std::optional<std::string>(name)));
  }
  return devices;
}

bridge::NetworkDeviceData cached_device(std::string ip, std::string_view hardware,
                                        std::optional<std::string> name) {
  bridge::NetworkDeviceData device;
  device.ip = std::move(ip);
  device.mac = normalize_mac(hardware);
  device.hostName = std::move(name);
  auto match = mac_vendor_lookup(*device.mac);
  device.vendor = std::move(match.vendor);
  device.kind = match.deviceType;
  device.online = false;
  return device;
}

std::optional<std::vector<bridge::NetworkDeviceData>> arp_tool_table() {
  const auto listing = system_info::successful_output("arp", {"-a"});
  if (!listing) return std::nullopt;
  return parse_arp_table(*listing);
}

void classify_and_order(std::vector<bridge::NetworkDeviceData>& devices) {
  for (auto& device : devices) {
    if (device.kind == kDeviceUnknown &&
        (device.ip.ends_with(".1") || device.ip.ends_with(".254"))) {
      device.kind = kDeviceRouter;
    }
  }
  std::stable_sort(devices.begin(), devices.end(), [](const auto& a, const auto& b) {
    return helpers::is_less_dotted_numbers(a.ip, b.ip);
  });
}

DiscoverySeams system_discovery_seams() {
  DiscoverySeams seams;
  seams.defaultRange =
      system_info::kBuiltForMac ? mac_default_range : platform::default_route_range;
  seams.addressCache = system_info::kBuiltForMac ? arp_tool_table : platform::read_neighbour_table;
  seams.reverseLookup = system_reverse_lookup;
  return seams;
}

std::vector<bridge::NetworkDeviceData> discover_devices(const std::string& range,
                                                        const DiscoverySeams& seams) {
  const auto chosen = range == "auto" ? seams.defaultRange() : std::optional<std::string>(range);
  std::set<std::string> answered;
  if (chosen) {
    if (const auto hosts = subnet_hosts(*chosen); !hosts.empty()) answered = ping_sweep(hosts);
  }
  auto cached = seams.addressCache();
  if (!cached) return {};
  auto devices = std::move(*cached);
  for (auto& device : devices) device.online = answered.contains(device.ip);
  name_by_reverse_lookup(devices, seams);
  name_by_multicast(devices, seams);
  classify_and_order(devices);
  return devices;
}

std::vector<bridge::NetworkDeviceData> scan_network_devices(const std::string& range) {
  return discover_devices(range, system_discovery_seams());
}

}  // namespace zt::network
