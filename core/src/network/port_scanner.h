#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "zt_bridge/core_records.h"

namespace zt::network {

enum class PortState : std::uint8_t { Open = 0, Closed = 1, Filtered = 2 };

std::unordered_map<std::uint16_t, std::string> well_known_port_services();
bool is_localhost_target(std::string_view target);

struct PortOwner {
  std::optional<std::string> processName;
  std::optional<std::uint32_t> pid;
  // The program that would name the owner, when neither it nor ss is installed.
  std::optional<std::string> missingTool;
};
// The first process listening on a TCP port of this machine.
PortOwner listening_port_owner(std::uint16_t port);

// One address of a scan target, with its numeric text as the result names it.
struct ScanAddress {
  sockaddr_storage address{};
  std::string text;
};

// The addresses a target stands for: a numeric address (a bracketed IPv6 one included) as
// given, else every address the system resolver gives for the name, each once, in its
// order. The name localhost stands for both loopback addresses whatever the resolver says.
std::vector<ScanAddress> scan_target_addresses(const std::string& target);

// A port's state over all the addresses of its target: open when any accepted, else closed
// when any refused, else filtered (no address answered, or there was none).
PortState combined_port_state(const std::vector<PortState>& states);

// Probes every port on every address: a port is open when any address accepts (the result
// names each one that did), else closed when any refuses, else filtered. `local` names the
// listening process of each open port.
bridge::PortScanResultData scan_addresses(const std::vector<ScanAddress>& addresses, bool local,
                                          const std::vector<std::uint16_t>& ports,
                                          std::uint32_t timeoutMs, std::uint32_t concurrency);

}  // namespace zt::network
