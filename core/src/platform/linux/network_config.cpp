#include "platform/linux/network_config.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "network/dns.h"
#include "network/network_scanner.h"
#include "system_info/tool_runs.h"
#include "system_info/tool_text.h"

namespace zt::platform {
namespace {

std::string read_text(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  return text.str();
}

void add_once(std::vector<std::string>& list, std::string_view value) {
  if (!value.empty() && std::find(list.begin(), list.end(), value) == list.end()) {
    list.emplace_back(value);
  }
}

}  // namespace

bridge::DnsConfigData parse_resolv_conf(std::string_view text) {
  bridge::DnsConfigData config;
  for (const auto& raw : system_info::output_lines(text)) {
    const auto words = system_info::split_whitespace(raw);
    if (words.size() < 2 || words[0].starts_with('#') || words[0].starts_with(';')) continue;
    if (words[0] == "nameserver") {
      add_once(config.servers, words[1]);
    } else if (words[0] == "search" || words[0] == "domain") {
      for (std::size_t i = 1; i < words.size() && !words[i].starts_with('#'); ++i) {
        add_once(config.searchDomains, words[i]);
      }
    }
  }
  return config;
}

bridge::DnsConfigData read_resolver_config(const std::filesystem::path& file) {
  return parse_resolv_conf(read_text(file));
}

std::vector<std::string> parse_resolvectl_dns(std::string_view output) {
  std::vector<std::string> servers;
  for (const auto& raw : system_info::output_lines(output)) {
    const std::string_view line(raw);
    const auto colon = line.find(": ");
    if (colon == std::string_view::npos) continue;
    for (const auto word : system_info::split_whitespace(line.substr(colon + 2))) {
      const auto address = system_info::before_first(word, '#');
      if (network::parse_ip_text(address)) add_once(servers, address);
    }
  }
  return servers;
}

bool names_only_local_stub(const std::vector<std::string>& servers) {
  return !servers.empty() && std::all_of(servers.begin(), servers.end(), [](const auto& server) {
    const auto address = network::parse_ip_text(system_info::before_first(server, '#'));
    if (!address) return false;
    return address->isV6 ? address->text == "::1" : address->text.starts_with("127.");
  });
}

bridge::DnsConfigData read_dns_config(const std::filesystem::path& resolvConf) {
  auto config = read_resolver_config(resolvConf);
  if (!names_only_local_stub(config.servers)) return config;
  if (const auto output = system_info::successful_output("resolvectl", {"dns"})) {
    auto upstream = parse_resolvectl_dns(*output);
    if (!upstream.empty()) config.servers = std::move(upstream);
  }
  return config;
}

std::optional<std::string> parse_proc_default_interface(std::string_view routeTable) {
  const auto lines = system_info::output_lines(routeTable);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto fields = system_info::split_whitespace(lines[i]);
    if (fields.size() >= 8 && fields[1] == "00000000" && fields[7] == "00000000") {
      return std::string(fields[0]);
    }
  }
  return std::nullopt;
}

std::optional<std::string> default_route_range() {
  const auto interface = parse_proc_default_interface(read_text("/proc/net/route"));
  if (!interface) return std::nullopt;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return std::nullopt;
  std::optional<std::string> range;
  for (auto* entry = list; entry != nullptr && !range; entry = entry->ifa_next) {
    if (entry->ifa_addr == nullptr || entry->ifa_netmask == nullptr ||
        entry->ifa_addr->sa_family != AF_INET || *interface != entry->ifa_name) {
      continue;
    }
    const auto address =
        ntohl(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr);
    const auto mask =
        ntohl(reinterpret_cast<const sockaddr_in*>(entry->ifa_netmask)->sin_addr.s_addr);
    range = network::network_range_text(address, mask);
  }
  freeifaddrs(list);
  return range;
}

std::optional<std::vector<bridge::NetworkDeviceData>> parse_proc_arp(std::string_view table) {
  constexpr std::uint32_t kComplete = 0x2;  // ATF_COM: the hardware address is known
  const auto lines = system_info::output_lines(table);
  if (lines.empty()) return std::nullopt;
  std::vector<bridge::NetworkDeviceData> devices;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto fields = system_info::split_whitespace(lines[i]);
    if (fields.size() < 4 || !fields[2].starts_with("0x")) continue;
    const auto flags = std::strtoul(std::string(fields[2].substr(2)).c_str(), nullptr, 16);
    if ((flags & kComplete) == 0 || fields[3] == "00:00:00:00:00:00") continue;
    devices.push_back(network::cached_device(std::string(fields[0]), fields[3], std::nullopt));
  }
  return devices;
}

std::optional<std::vector<bridge::NetworkDeviceData>> parse_ip_neigh(std::string_view listing) {
  std::vector<bridge::NetworkDeviceData> devices;
  for (const auto& raw : system_info::output_lines(listing)) {
    // "192.168.1.7 dev wlan0 lladdr 3c:22:fb:01:02:03 STALE" ("router" may precede the state)
    const auto fields = system_info::split_whitespace(raw);
    const auto lladdr = std::find(fields.begin(), fields.end(), "lladdr");
    if (fields.empty() || lladdr == fields.end() || std::next(lladdr) == fields.end()) continue;
    devices.push_back(
        network::cached_device(std::string(fields[0]), *std::next(lladdr), std::nullopt));
  }
  return devices;
}

std::optional<std::vector<bridge::NetworkDeviceData>> read_neighbour_table() {
  if (const auto listing = system_info::successful_output("ip", {"-4", "neigh", "show"})) {
    return parse_ip_neigh(*listing);
  }
  return parse_proc_arp(read_text("/proc/net/arp"));
}

}  // namespace zt::platform
