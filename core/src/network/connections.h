#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zt_bridge/core_records.h"

namespace zt::network {

// One endpoint of the open-files listing: "host:port", "[v6]:port", "*:*" or a bare host.
std::pair<std::string, std::uint16_t> split_host_port(std::string_view endpoint);

// The Internet sockets of an "lsof -i -n -P" listing, sorted by process name, then id.
std::vector<bridge::ActiveConnectionData> parse_lsof_connections(std::string_view listing);

}  // namespace zt::network
