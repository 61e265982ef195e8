#pragma once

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
};
// The first process listening on a TCP port of this machine.
PortOwner listening_port_owner(std::uint16_t port);

}  // namespace zt::network
