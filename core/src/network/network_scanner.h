#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "network/mdns.h"
#include "zt_bridge/core_records.h"

namespace zt::network {

// "a.b.c.0/len" for an IPv4 address and mask (both in host byte order).
std::string network_range_text(std::uint32_t address, std::uint32_t mask);
// The interface of the "interface:" line of "route -n get default".
std::optional<std::string> parse_route_interface(std::string_view output);
// The range of the first IPv4 line of "ifconfig <interface>" with a hexadecimal netmask.
std::optional<std::string> parse_ifconfig_range(std::string_view output);

// The 254 hosts a.b.c.1 to a.b.c.254 of a range text, or nothing.
std::vector<std::string> subnet_hosts(std::string_view range);
std::string normalize_mac(std::string_view text);
// The devices of an "arp -a" listing, in listing order, with vendor and type filled in.
std::vector<bridge::NetworkDeviceData> parse_arp_table(std::string_view listing);
// A device of the address cache, with its vendor and type from its hardware address. It does
// not read as online: a cache entry outlives a device that left, so only an answer to the
// scan's own ping makes it online.
bridge::NetworkDeviceData cached_device(std::string ip, std::string_view hardware,
                                        std::optional<std::string> name);
// The address cache as the "arp" tool lists it; nothing when the tool fails.
std::optional<std::vector<bridge::NetworkDeviceData>> arp_tool_table();
// Unknown devices at .1 or .254 become routers; then the devices are ordered by address.
void classify_and_order(std::vector<bridge::NetworkDeviceData>& devices);

// Pings every host once, in batches, then pauses so the address cache fills; gives the hosts
// that answered.
std::set<std::string> ping_sweep(const std::vector<std::string>& hosts);

// What the scan asks of the machine beyond its tools; tests answer it themselves.
struct DiscoverySeams {
  std::function<std::optional<std::string>()> defaultRange;
  std::function<std::optional<std::vector<bridge::NetworkDeviceData>>()> addressCache;
  std::function<std::optional<std::string>(const std::string&)> reverseLookup;
  MdnsEndpoint mdns;
};
DiscoverySeams system_discovery_seams();

// The devices of the address cache after a sweep of the range. A device reads as online only
// when it answered this scan's ping.
std::vector<bridge::NetworkDeviceData> discover_devices(const std::string& range,
                                                        const DiscoverySeams& seams);

}  // namespace zt::network
