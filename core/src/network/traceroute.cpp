#include "network/traceroute.h"

#include <cctype>

#include "engines/probes_engine.h"
#include "network/host_text.h"
#include "system_info/tool_runs.h"
#include "system_info/tool_text.h"
#include "zt_bridge/core_records.h"

namespace zt::network {

std::string sanitize_trace_target(std::string_view text, std::size_t maxCount) {
  return keep_host_characters(text, "-.:", maxCount);
}

bool looks_like_ip_address(std::string_view text) {
  const bool dotted = system_info::split_all(text, '.').size() == 4 &&
                      text.find_first_not_of("0123456789.") == std::string_view::npos;
  const bool colons = text.find(':') != std::string_view::npos &&
                      text.find_first_not_of("0123456789abcdefABCDEF:") == std::string_view::npos;
  return dotted || colons;
}

std::vector<bridge::TracerouteHopData> parse_traceroute(std::string_view output) {
  std::vector<bridge::TracerouteHopData> hops;
  for (const auto& raw : system_info::output_lines(output)) {
    const auto line = system_info::trim(raw);
    if (line.empty() || line.starts_with("traceroute to")) continue;
    const auto words = system_info::split_whitespace(line);
    const auto hop = system_info::parse_u8(words[0]);
    if (!hop) continue;
    bridge::TracerouteHopData data;
    data.hop = *hop;
    std::vector<float> times;
    for (std::size_t i = 1; i < words.size(); ++i) {
      const auto word = words[i];
      if (word == "ms") continue;
      if (word == "*") {
        times.push_back(-1.0F);
      } else if (word.size() >= 2 && word.front() == '(' && word.back() == ')') {
        data.address = std::string(word.substr(1, word.size() - 2));
      } else if (const auto value = system_info::parse_real(word)) {
        times.push_back(static_cast<float>(*value));
      } else if (!data.hostName && !data.address) {
        (looks_like_ip_address(word) ? data.address : data.hostName) = std::string(word);
      }
    }
    times.resize(std::max<std::size_t>(times.size(), 3), -1.0F);
    data.rttFirst = times[0];
    data.rttSecond = times[1];
    data.rttThird = times[2];
    hops.push_back(std::move(data));
  }
  return hops;
}

helpers::Result<std::vector<bridge::TracerouteHopData>, bridge::MissingToolData> run_traceroute(
    const std::string& target, std::uint8_t maxHops) {
  using Hops = std::vector<bridge::TracerouteHopData>;
  const auto host = sanitize_trace_target(target, 253);
  // Colons are kept for IPv6 addresses; any other text with a colon is no host.
  if (!is_tool_host_operand(host, false)) return Hops{};
  // Every hop may wait its 3 s for each of its 3 probes.
  const auto output = system_info::run_tool_checked(
      "traceroute", {"-m", std::to_string(maxHops), "-q", "3", "-w", "3", "--", host},
      std::chrono::minutes(5));
  if (output) return parse_traceroute(output->stdoutBytes);
  if (output.error().kind == command::CommandError::Kind::NotFound) {
    return bridge::MissingToolData{"traceroute"};
  }
  return Hops{};
}

}  // namespace zt::network
