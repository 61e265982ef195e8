#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "helpers/result.h"
#include "zt_bridge/core_records.h"

namespace zt::network {

// One endpoint of the open-files listing: "host:port", "[v6]:port", "*:*" or a bare host.
std::pair<std::string, std::uint16_t> split_host_port(std::string_view endpoint);

// The Internet sockets of an "lsof -i -n -P" listing, sorted by process name, then id.
std::vector<bridge::ActiveConnectionData> parse_lsof_connections(std::string_view listing);

// The TCP and UDP sockets of an "ss -t -u -a -n -p" listing in lsof's terms: one record per
// process that holds the socket (sockets no process of ours holds are left out, as lsof
// leaves them out), wildcard addresses as "*", TCP states as lsof names them and none for
// UDP; sorted by process name, then id.
std::vector<bridge::ActiveConnectionData> parse_ss_connections(std::string_view listing);

// The sockets through lsof, else through ss (iproute2); nothing when neither can be run.
std::optional<std::vector<bridge::ActiveConnectionData>> read_socket_table();
// Why ss gave no listing: it is not installed, or it ran and failed.
enum class SsFailure { Missing, Failed };
// The listening sockets through ss, for when lsof is not installed.
helpers::Result<std::vector<bridge::ActiveConnectionData>, SsFailure> read_ss_listeners();

}  // namespace zt::network
