#include "network/connections.h"

#include <algorithm>

#include "engines/probes_engine.h"
#include "system_info/tool_runs.h"
#include "system_info/tool_text.h"

namespace zt::network {
namespace {

std::uint16_t port_of(std::string_view text) { return system_info::parse_u16(text).value_or(0); }

std::string join(const std::vector<std::string_view>& words, std::size_t from) {
  std::string joined;
  for (std::size_t i = from; i < words.size(); ++i) {
    if (!joined.empty()) joined += ' ';
    joined.append(words[i]);
  }
  return joined;
}

}  // namespace

std::pair<std::string, std::uint16_t> split_host_port(std::string_view endpoint) {
  endpoint = system_info::trim(endpoint);
  if (endpoint.starts_with('[')) {
    if (const auto close = endpoint.find(']'); close != std::string_view::npos) {
      const auto host = std::string(endpoint.substr(1, close - 1));
      const auto rest = endpoint.substr(close + 1);
      return {host, rest.starts_with(':') ? port_of(rest.substr(1)) : std::uint16_t{0}};
    }
  }
  if (const auto colon = endpoint.rfind(':'); colon != std::string_view::npos) {
    return {std::string(endpoint.substr(0, colon)), port_of(endpoint.substr(colon + 1))};
  }
  return {std::string(endpoint), 0};
}

std::vector<bridge::ActiveConnectionData> parse_lsof_connections(std::string_view listing) {
  const auto lines = system_info::output_lines(listing);
  std::vector<bridge::ActiveConnectionData> connections;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto columns = system_info::split_whitespace(lines[i]);
    if (columns.size() < 9) continue;
    const auto pid = system_info::parse_u32(columns[1]);
    if (!pid || (columns[7] != "TCP" && columns[7] != "UDP")) continue;

    bridge::ActiveConnectionData connection;
    connection.process = columns[0];
    connection.pid = *pid;
    connection.protocol = columns[7];
    const auto name = join(columns, 8);
    std::string_view address(name);
    if (const auto paren = name.rfind('('); paren != std::string::npos) {
      connection.state = system_info::trim(
          system_info::strip_trailing(std::string_view(name).substr(paren + 1), ')'));
      address = std::string_view(name).substr(0, paren);
    }
    address = system_info::trim(address);
    if (address.empty()) {
      connection.state.clear();
    } else {
      const auto arrow = address.find("->");
      std::tie(connection.localAddress, connection.localPort) =
          split_host_port(address.substr(0, std::min(arrow, address.size())));
      if (arrow != std::string_view::npos) {
        std::tie(connection.remoteAddress, connection.remotePort) =
            split_host_port(address.substr(arrow + 2));
      }
    }
    connections.push_back(std::move(connection));
  }
  std::stable_sort(connections.begin(), connections.end(), [](const auto& a, const auto& b) {
    if (a.process != b.process) return a.process < b.process;
    return a.pid < b.pid;
  });
  return connections;
}

std::vector<bridge::ActiveConnectionData> get_active_connections() {
  const auto listing = system_info::successful_output("lsof", {"-i", "-n", "-P"});
  return listing ? parse_lsof_connections(*listing) : std::vector<bridge::ActiveConnectionData>{};
}

}  // namespace zt::network
