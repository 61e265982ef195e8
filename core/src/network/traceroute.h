#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zt_bridge/core_records.h"

namespace zt::network {

std::string sanitize_trace_target(std::string_view text, std::size_t maxCount);
// Four dot-separated parts of digits, or hexadecimal digits and colons with at least one colon.
bool looks_like_ip_address(std::string_view text);
// The hops of the tool's output, in output order.
std::vector<bridge::TracerouteHopData> parse_traceroute(std::string_view output);

}  // namespace zt::network
