#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zt_bridge/core_records.h"

namespace zt::platform {

// The resolver configuration (resolv.conf): nameserver, search and domain lines, each value
// once in first-seen order.
bridge::DnsConfigData parse_resolv_conf(std::string_view text);
bridge::DnsConfigData read_resolver_config(const std::filesystem::path& file);

// The servers of "resolvectl dns" (the global line and each link's), each once in
// first-seen order, without the "#name" that a DNS-over-TLS server carries.
std::vector<std::string> parse_resolvectl_dns(std::string_view output);
// Whether a server list names only loopback addresses: a local stub resolver (such as
// systemd-resolved's 127.0.0.53) that passes queries on to the real servers.
bool names_only_local_stub(const std::vector<std::string>& servers);
// The DNS configuration of the resolver file; where the file names only a local stub, the
// servers that systemd-resolved sends queries to (resolvectl) take its place when it can
// name any.
bridge::DnsConfigData read_dns_config(const std::filesystem::path& resolvConf);

// The interface of the default route in the kernel's route table (/proc/net/route).
std::optional<std::string> parse_proc_default_interface(std::string_view routeTable);
// The IPv4 network of the default route's interface, as "a.b.c.0/len".
std::optional<std::string> default_route_range();

// The IPv4 address cache of the kernel (/proc/net/arp): complete entries only, in table order.
// It says nothing of whether a device is still there, so none reads as online.
std::optional<std::vector<bridge::NetworkDeviceData>> parse_proc_arp(std::string_view table);
// The kernel's IPv4 neighbours as "ip -4 neigh show" lists them: entries with a hardware
// address only, in listing order. None reads as online, whatever its state: a REACHABLE
// entry outlives a device that left by half a minute, a STALE one by much longer.
std::optional<std::vector<bridge::NetworkDeviceData>> parse_ip_neigh(std::string_view listing);
// The neighbour table through "ip", else /proc/net/arp.
std::optional<std::vector<bridge::NetworkDeviceData>> read_neighbour_table();

}  // namespace zt::platform
