#include "network/port_scanner.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <string>

#include "engines/probes_engine.h"
#include "helpers/path_text.h"
#include "helpers/unique_fd.h"
#include "network/connections.h"
#include "operations/elapsed.h"
#include "system_info/tool_runs.h"
#include "system_info/tool_text.h"

namespace zt::network {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::pair<std::uint16_t, const char*> kServices[] = {
    {20, "FTP-Data"},
    {21, "FTP"},
    {22, "SSH"},
    {23, "Telnet"},
    {25, "SMTP"},
    {53, "DNS"},
    {67, "DHCP"},
    {68, "DHCP"},
    {80, "HTTP"},
    {88, "Kerberos"},
    {110, "POP3"},
    {119, "NNTP"},
    {123, "NTP"},
    {135, "MSRPC"},
    {137, "NetBIOS-NS"},
    {138, "NetBIOS-DGM"},
    {139, "NetBIOS-SSN"},
    {143, "IMAP"},
    {161, "SNMP"},
    {162, "SNMP-Trap"},
    {389, "LDAP"},
    {443, "HTTPS"},
    {445, "SMB"},
    {465, "SMTPS"},
    {514, "Syslog"},
    {515, "LPD"},
    {548, "AFP"},
    {554, "RTSP"},
    {587, "Submission"},
    {631, "IPP"},
    {636, "LDAPS"},
    {873, "Rsync"},
    {993, "IMAPS"},
    {995, "POP3S"},
    {1080, "SOCKS"},
    {1433, "MSSQL"},
    {1521, "Oracle"},
    {1723, "PPTP"},
    {2049, "NFS"},
    {2181, "ZooKeeper"},
    {2375, "Docker"},
    {2376, "Docker-TLS"},
    {3000, "Grafana"},
    {3306, "MySQL"},
    {3389, "RDP"},
    {4243, "Docker"},
    {5000, "Docker-Reg"},
    {5432, "PostgreSQL"},
    {5672, "AMQP"},
    {5900, "VNC"},
    {5901, "VNC"},
    {6379, "Redis"},
    {6443, "K8s-API"},
    {7474, "Neo4j"},
    {8000, "HTTP-Alt"},
    {8080, "HTTP-Proxy"},
    {8443, "HTTPS-Alt"},
    {8888, "HTTP-Alt"},
    {9090, "Prometheus"},
    {9092, "Kafka"},
    {9200, "Elasticsearch"},
    {9300, "ES-Transport"},
    {11211, "Memcached"},
    {15672, "RabbitMQ-Mgmt"},
    {27017, "MongoDB"},
    {27018, "MongoDB"},
    {50000, "SAP"},
};

// The numeric text of an address, an IPv6 one with its zone where it has one.
std::string numeric_text(const sockaddr* address, socklen_t length) {
  char text[NI_MAXHOST] = {};
  if (getnameinfo(address, length, text, sizeof text, nullptr, 0, NI_NUMERICHOST) != 0) return {};
  return text;
}

ScanAddress loopback(int family) {
  ScanAddress address;
  if (family == AF_INET6) {
    auto& v6 = reinterpret_cast<sockaddr_in6&>(address.address);
    v6.sin6_family = AF_INET6;
    v6.sin6_addr = in6addr_loopback;
    address.text = "::1";
  } else {
    auto& v4 = reinterpret_cast<sockaddr_in&>(address.address);
    v4.sin_family = AF_INET;
    v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.text = "127.0.0.1";
  }
  return address;
}

void add_once(std::vector<ScanAddress>& addresses, ScanAddress address) {
  const bool known = std::any_of(addresses.begin(), addresses.end(),
                                 [&](const auto& seen) { return seen.text == address.text; });
  if (!known && !address.text.empty()) addresses.push_back(std::move(address));
}

socklen_t address_length(const sockaddr_storage& address) {
  return address.ss_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
}

void set_port(sockaddr_storage& address, std::uint16_t port) {
  if (address.ss_family == AF_INET6) {
    reinterpret_cast<sockaddr_in6&>(address).sin6_port = htons(port);
  } else {
    reinterpret_cast<sockaddr_in&>(address).sin_port = htons(port);
  }
}

PortState state_for_error(int error) {
  if (error == 0) return PortState::Open;
  if (error == ECONNREFUSED || error == ECONNRESET) return PortState::Closed;
  return PortState::Filtered;
}

struct PendingProbe {
  std::size_t index;
  helpers::UniqueFd socket;
  Clock::time_point deadline;
};

// Connects to every endpoint with non-blocking sockets, at most `concurrency` at once, each
// attempt bounded by `timeout`. The states come back in the endpoints' order.
std::vector<PortState> probe_endpoints(const std::vector<sockaddr_storage>& endpoints,
                                       std::chrono::milliseconds timeout, std::size_t concurrency) {
  std::vector<PortState> states(endpoints.size(), PortState::Filtered);
  std::vector<PendingProbe> pending;
  std::size_t next = 0;
  while (next < endpoints.size() || !pending.empty()) {
    while (next < endpoints.size() && pending.size() < concurrency) {
      const auto index = next++;
      const sockaddr_storage& address = endpoints[index];
      helpers::UniqueFd socket(
          ::socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
      if (!socket.valid()) {
        // Out of descriptors: try this endpoint again once a running probe has ended.
        if ((errno == EMFILE || errno == ENFILE) && !pending.empty()) {
          --next;
          break;
        }
        continue;  // stays filtered
      }
      if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address),
                    address_length(address)) == 0) {
        states[index] = PortState::Open;
      } else if (errno == EINPROGRESS) {
        pending.push_back({index, std::move(socket), Clock::now() + timeout});
      } else {
        states[index] = state_for_error(errno);
      }
    }
    if (pending.empty()) continue;

    std::vector<pollfd> watched;
    auto earliest = pending.front().deadline;
    for (const auto& probe : pending) {
      watched.push_back({probe.socket.get(), POLLOUT, 0});
      earliest = std::min(earliest, probe.deadline);
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(earliest - Clock::now());
    ::poll(watched.data(), watched.size(),
           static_cast<int>(std::max<std::int64_t>(wait.count(), 0)));

    const auto now = Clock::now();
    std::vector<PendingProbe> stillPending;
    for (std::size_t i = 0; i < pending.size(); ++i) {
      auto& probe = pending[i];
      if (watched[i].revents != 0) {
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(probe.socket.get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0)
          error = errno;
        states[probe.index] = state_for_error(error);
      } else if (now >= probe.deadline) {
        states[probe.index] = PortState::Filtered;
      } else {
        stillPending.push_back(std::move(probe));
      }
    }
    pending = std::move(stillPending);
  }
  return states;
}

}  // namespace

std::unordered_map<std::uint16_t, std::string> well_known_port_services() {
  std::unordered_map<std::uint16_t, std::string> services;
  for (const auto& [port, name] : kServices) services.emplace(port, name);
  return services;
}

bool is_localhost_target(std::string_view target) {
  const auto lower = system_info::to_lower_ascii(target);
  if (lower == "localhost") return true;
  // The addresses by value, however they are written: "0:0:0:0:0:0:0:1" and "[::1]" are
  // "::1", "::ffff:127.0.0.1" is 127.0.0.1.
  std::string_view address(lower);
  if (address.size() >= 2 && address.front() == '[' && address.back() == ']') {
    address = address.substr(1, address.size() - 2);
  }
  const std::string text(address);
  in_addr v4{};
  if (inet_pton(AF_INET, text.c_str(), &v4) == 1) {
    return v4.s_addr == htonl(INADDR_LOOPBACK) || v4.s_addr == htonl(INADDR_ANY);
  }
  in6_addr v6{};
  if (inet_pton(AF_INET6, text.c_str(), &v6) != 1) return false;
  if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
  if (!IN6_IS_ADDR_V4MAPPED(&v6)) return false;
  std::uint32_t mapped = 0;
  std::memcpy(&mapped, &v6.s6_addr[12], sizeof mapped);
  return mapped == htonl(INADDR_LOOPBACK) || mapped == htonl(INADDR_ANY);
}

namespace {

// The first process that ss lists on a listening TCP socket of the port.
PortOwner ss_port_owner(std::uint16_t port) {
  const auto listeners = read_ss_listeners();
  if (!listeners) {
    PortOwner unknown;
    // Connections name lsof as the tool to install; so does the scan.
    if (listeners.error() == SsFailure::Missing) unknown.missingTool = "lsof";
    return unknown;
  }
  for (const auto& socket : listeners.value()) {
    if (socket.protocol == "TCP" && socket.localPort == port && socket.state == "LISTEN") {
      return {socket.process, socket.pid, std::nullopt};
    }
  }
  return {};
}

}  // namespace

PortOwner listening_port_owner(std::uint16_t port) {
  const auto run = system_info::run_tool_checked(
      "lsof", {"-i", ":" + std::to_string(port), "-t", "-sTCP:LISTEN"});
  if (!run && run.error().kind == command::CommandError::Kind::NotFound) {
    return ss_port_owner(port);
  }
  if (!run || !run->success()) return {};
  const std::optional<std::string> listing = run->stdoutBytes;
  const auto lines = system_info::output_lines(*listing);
  if (lines.empty()) return {};
  const auto pid = system_info::parse_u32(system_info::trim(lines.front()));
  if (!pid) return {};
  const auto command =
      system_info::successful_output("ps", {"-p", std::to_string(*pid), "-o", "comm="});
  if (!command) return {std::nullopt, pid, std::nullopt};
  const auto decoded = helpers::lossy_utf8(*command);
  const auto path = system_info::trim(decoded);
  return {std::string(path.substr(path.rfind('/') + 1)), pid, std::nullopt};
}

PortState combined_port_state(const std::vector<PortState>& states) {
  const auto has = [&](PortState state) {
    return std::find(states.begin(), states.end(), state) != states.end();
  };
  if (has(PortState::Open)) return PortState::Open;
  if (has(PortState::Closed)) return PortState::Closed;
  return PortState::Filtered;
}

std::vector<ScanAddress> scan_target_addresses(const std::string& target) {
  std::vector<ScanAddress> addresses;
  std::string host = target;
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
    hints.ai_flags = AI_NUMERICHOST;
  }
  addrinfo* answers = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &answers) == 0) {
    for (const addrinfo* answer = answers; answer; answer = answer->ai_next) {
      if (answer->ai_family != AF_INET && answer->ai_family != AF_INET6) continue;
      ScanAddress address;
      std::memcpy(&address.address, answer->ai_addr,
                  std::min<std::size_t>(answer->ai_addrlen, sizeof address.address));
      address.text = numeric_text(answer->ai_addr, answer->ai_addrlen);
      add_once(addresses, std::move(address));
    }
    freeaddrinfo(answers);
  }
  if (system_info::to_lower_ascii(target) == "localhost") {
    add_once(addresses, loopback(AF_INET6));
    add_once(addresses, loopback(AF_INET));
  }
  return addresses;
}

bridge::PortScanResultData scan_addresses(const std::vector<ScanAddress>& addresses, bool local,
                                          const std::vector<std::uint16_t>& ports,
                                          std::uint32_t timeoutMs, std::uint32_t concurrency) {
  const operations::ElapsedTimer timer;
  const auto services = well_known_port_services();
  // Every address of a port follows the port's own, so a port's states lie side by side.
  std::vector<sockaddr_storage> endpoints;
  endpoints.reserve(ports.size() * addresses.size());
  for (const auto port : ports) {
    for (const auto& address : addresses) {
      sockaddr_storage endpoint = address.address;
      set_port(endpoint, port);
      endpoints.push_back(endpoint);
    }
  }
  const auto states = probe_endpoints(endpoints, std::chrono::milliseconds(timeoutMs),
                                      std::max<std::uint32_t>(concurrency, 1));

  bridge::PortScanResultData result;
  for (std::size_t i = 0; i < ports.size(); ++i) {
    const auto first = states.begin() + static_cast<std::ptrdiff_t>(i * addresses.size());
    const std::vector<PortState> perAddress(first,
                                            first + static_cast<std::ptrdiff_t>(addresses.size()));
    const PortState state = combined_port_state(perAddress);
    bridge::PortResultData entry;
    entry.port = ports[i];
    entry.state = static_cast<std::uint8_t>(state);
    if (const auto service = services.find(ports[i]); service != services.end()) {
      entry.service = service->second;
    }
    for (std::size_t a = 0; a < addresses.size(); ++a) {
      if (perAddress[a] == PortState::Open) entry.addresses.push_back(addresses[a].text);
    }
    if (local && state == PortState::Open) {
      auto owner = listening_port_owner(ports[i]);
      entry.process = std::move(owner.processName);
      entry.pid = owner.pid;
      if (owner.missingTool) result.missingTool = std::move(owner.missingTool);
    }
    result.results.push_back(std::move(entry));
  }
  std::stable_sort(result.results.begin(), result.results.end(),
                   [](const auto& a, const auto& b) { return a.port < b.port; });
  result.openCount = static_cast<std::uint32_t>(std::count_if(
      result.results.begin(), result.results.end(),
      [](const auto& r) { return r.state == static_cast<std::uint8_t>(PortState::Open); }));
  result.scannedCount = static_cast<std::uint32_t>(result.results.size());
  result.durationMs = timer.millis();
  return result;
}

bridge::PortScanResultData scan_ports(const std::string& target,
                                      const std::vector<std::uint16_t>& ports,
                                      std::uint32_t timeoutMs, std::uint32_t concurrency) {
  const operations::ElapsedTimer timer;  // the name's lookup counts too
  auto result = scan_addresses(scan_target_addresses(target), is_localhost_target(target), ports,
                               timeoutMs, concurrency);
  result.durationMs = timer.millis();
  return result;
}

}  // namespace zt::network
