#include "network/connections.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engines/probes_engine.h"
#include "system_info/tool_runs.h"
#include "system_info/tool_text.h"

namespace zt::network {
namespace {

std::uint16_t port_of(std::string_view text) { return system_info::parse_u16(text).value_or(0); }

void sort_by_process(std::vector<bridge::ActiveConnectionData>& connections) {
  std::stable_sort(connections.begin(), connections.end(), [](const auto& a, const auto& b) {
    if (a.process != b.process) return a.process < b.process;
    return a.pid < b.pid;
  });
}

// lsof's names of the TCP states, from ss's.
std::string lsof_tcp_state(std::string_view ss) {
  static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"ESTAB", "ESTABLISHED"},    {"SYN-SENT", "SYN_SENT"},     {"SYN-RECV", "SYN_RECV"},
      {"FIN-WAIT-1", "FIN_WAIT1"}, {"FIN-WAIT-2", "FIN_WAIT2"},  {"TIME-WAIT", "TIME_WAIT"},
      {"UNCONN", "CLOSE"},         {"CLOSE-WAIT", "CLOSE_WAIT"}, {"LAST-ACK", "LAST_ACK"},
      {"LISTEN", "LISTEN"},        {"CLOSING", "CLOSING"}};
  for (const auto& [from, to] : kNames) {
    if (ss == from) return std::string(to);
  }
  return std::string(ss);
}

bool is_wildcard_host(std::string_view host) {
  return host == "*" || host == "0.0.0.0" || host == "::";
}

// One endpoint as ss prints it: "127.0.0.1:631", "127.0.0.53%lo:53" (bound to a device),
// "[::1]:8443", "[fe80::1]%wlan0:546", "*:5353", "0.0.0.0:*". The device is dropped, as lsof
// drops it; a port of "*" is 0.
std::pair<std::string, std::uint16_t> ss_endpoint(std::string_view text) {
  const auto colon = text.rfind(':');
  if (colon == std::string_view::npos) return {std::string(text), 0};
  auto host = text.substr(0, colon);
  if (host.starts_with('[')) {
    host = host.substr(1, std::min(host.find(']'), host.size()) - 1);
  } else {
    host = system_info::before_first(host, '%');
  }
  return {std::string(host), port_of(text.substr(colon + 1))};
}

// The processes of ss's last column: users:(("name",pid=1,fd=3),("name",pid=2,fd=4)).
std::vector<std::pair<std::string, std::uint32_t>> ss_users(std::string_view text) {
  std::vector<std::pair<std::string, std::uint32_t>> users;
  auto at = text.find("users:(");
  while (at != std::string_view::npos) {
    const auto open = text.find("(\"", at);
    if (open == std::string_view::npos) break;
    const auto close = text.find("\",pid=", open + 2);
    if (close == std::string_view::npos) break;
    const auto digits = text.substr(close + 6);
    const auto pid =
        system_info::parse_u32(digits.substr(0, digits.find_first_not_of("0123456789")));
    if (pid) users.emplace_back(std::string(text.substr(open + 2, close - open - 2)), *pid);
    at = close + 6;
  }
  return users;
}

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
  sort_by_process(connections);
  return connections;
}

std::vector<bridge::ActiveConnectionData> parse_ss_connections(std::string_view listing) {
  std::vector<bridge::ActiveConnectionData> connections;
  for (const auto& line : system_info::output_lines(listing)) {
    // Netid State Recv-Q Send-Q Local Peer Process
    const auto columns = system_info::split_whitespace(line);
    if (columns.size() < 7 || (columns[0] != "tcp" && columns[0] != "udp")) continue;
    const bool tcp = columns[0] == "tcp";
    auto [localHost, localPort] = ss_endpoint(columns[4]);
    auto [remoteHost, remotePort] = ss_endpoint(columns[5]);
    if (is_wildcard_host(localHost)) localHost = "*";
    if (remotePort == 0 && is_wildcard_host(remoteHost)) remoteHost.clear();
    for (auto& [process, pid] : ss_users(line)) {
      bridge::ActiveConnectionData connection;
      connection.process = std::move(process);
      connection.pid = pid;
      connection.protocol = tcp ? "TCP" : "UDP";
      connection.localAddress = localHost;
      connection.localPort = localPort;
      connection.remoteAddress = remoteHost;
      connection.remotePort = remotePort;
      if (tcp) connection.state = lsof_tcp_state(columns[1]);
      connections.push_back(std::move(connection));
    }
  }
  sort_by_process(connections);
  return connections;
}

// A tool that ran and could not read the table: its own words, never an empty table.
[[noreturn]] void socket_table_unread(const std::string& program,
                                      const command::CommandOutput& run) {
  std::string reason = std::string(system_info::trim(run.stderrBytes));
  if (const auto newline = reason.find('\n'); newline != std::string::npos) reason.resize(newline);
  const auto code = run.exit_code();
  std::string text =
      program + " could not read the sockets (" +
      (code ? "exit status " + std::to_string(*code)
            : "ended by signal " + std::to_string(run.termination_signal().value_or(0))) +
      ")";
  throw std::runtime_error(reason.empty() ? text : text + ": " + reason);
}

[[noreturn]] void socket_table_unread(const std::string& program,
                                      const command::CommandError& error) {
  throw std::runtime_error(program + " could not be run: " + error.message);
}

std::optional<std::vector<bridge::ActiveConnectionData>> read_socket_table() {
  const auto lsof = system_info::run_tool_checked("lsof", {"-i", "-n", "-P"});
  if (lsof) {
    // lsof finds no socket with status 1 and prints nothing: an empty list. A status 1 with
    // a listing is a warning about some file beside the sockets it read.
    if (lsof->success() || !lsof->stdoutBytes.empty()) {
      return parse_lsof_connections(lsof->stdoutBytes);
    }
    if (lsof->exit_code() == 1 && system_info::trim(lsof->stderrBytes).empty()) {
      return std::vector<bridge::ActiveConnectionData>{};
    }
    socket_table_unread("lsof", lsof.value());
  }
  if (lsof.error().kind != command::CommandError::Kind::NotFound) {
    socket_table_unread("lsof", lsof.error());
  }
  const auto ss = system_info::run_tool_checked("ss", {"-t", "-u", "-a", "-n", "-p"});
  if (!ss) {
    if (ss.error().kind == command::CommandError::Kind::NotFound) return std::nullopt;
    socket_table_unread("ss", ss.error());
  }
  if (!ss->success()) socket_table_unread("ss", ss.value());
  return parse_ss_connections(ss->stdoutBytes);
}

helpers::Result<std::vector<bridge::ActiveConnectionData>, SsFailure> read_ss_listeners() {
  // Both tables, so the listing has its Netid column as the full one does.
  const auto run = system_info::run_tool_checked("ss", {"-t", "-u", "-l", "-n", "-p"});
  if (!run) {
    return run.error().kind == command::CommandError::Kind::NotFound ? SsFailure::Missing
                                                                     : SsFailure::Failed;
  }
  if (!run->success()) return SsFailure::Failed;
  return parse_ss_connections(run->stdoutBytes);
}

helpers::Result<std::vector<bridge::ActiveConnectionData>, bridge::MissingToolData>
get_active_connections() {
  if (auto table = read_socket_table()) return std::move(*table);
  return bridge::MissingToolData{"lsof"};
}

}  // namespace zt::network
