#include "cleaner/service_probes.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "cleaner/text_helpers.h"
#include "helpers/unique_fd.h"

namespace zt::cleaner {
namespace {

using namespace std::chrono_literals;

constexpr std::uint16_t kOllamaPort = 11434;
constexpr int kConnectLimitMs = 500;
constexpr std::chrono::milliseconds kDockerProbeLimit = 15s;

std::optional<std::uint16_t> parse_port(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint16_t port = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return port;
}

bool connects_within_limit(const addrinfo& address) {
  helpers::UniqueFd socket(::socket(
      address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol));
  if (!socket.valid()) return false;
  if (::connect(socket.get(), address.ai_addr, address.ai_addrlen) == 0) return true;
  if (errno != EINPROGRESS) return false;
  pollfd waiting{socket.get(), POLLOUT, 0};
  if (::poll(&waiting, 1, kConnectLimitMs) != 1) return false;
  int error = 0;
  socklen_t length = sizeof error;
  return ::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

// Only ASCII digits (the empty text too: a port may be left empty).
bool only_decimal_digits(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The host of "host", "host:port", "[address]" or "[address]:port", up to the first "/";
// absent when the text is none of these.
std::optional<std::string_view> endpoint_host(std::string_view rest) {
  rest = rest.substr(0, rest.find('/'));
  if (rest.starts_with('[')) {
    const auto close = rest.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    const auto after = rest.substr(close + 1);
    if (!after.empty() && !(after.starts_with(':') && only_decimal_digits(after.substr(1)))) {
      return std::nullopt;
    }
    return rest.substr(1, close - 1);
  }
  const auto colon = rest.find(':');
  if (colon == std::string_view::npos) return rest;
  if (rest.find(':', colon + 1) != std::string_view::npos ||
      !only_decimal_digits(rest.substr(colon + 1))) {
    return std::nullopt;
  }
  return rest.substr(0, colon);
}

// 127.0.0.0/8 written as four decimal numbers, or ::1 in any of its IPv6 spellings. A name
// that merely starts like one ("127.evil.example") is a name, resolved elsewhere.
bool is_loopback_address(std::string_view host) {
  const std::string text(host);
  in6_addr v6{};
  if (::inet_pton(AF_INET6, text.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  int parts = 0;
  int first = -1;
  for (const auto part : split_text(host, '.')) {
    if (part.empty() || part.size() > 3 || !only_decimal_digits(part) ||
        (part.size() > 1 && part.front() == '0')) {
      return false;
    }
    const int value = std::stoi(std::string(part));
    if (value > 255) return false;
    if (parts++ == 0) first = value;
  }
  return parts == 4 && first == 127;
}

}  // namespace

std::pair<std::string, std::uint16_t> parse_ollama_host(const std::optional<std::string>& value) {
  std::string_view text = value ? trim_unicode_space(*value) : std::string_view{};
  std::uint16_t port = kOllamaPort;
  std::string_view rest = text;
  if (const auto scheme = text.find("://"); scheme != std::string_view::npos) {
    port = text.substr(0, scheme) == "https" ? 443 : 80;
    rest = text.substr(scheme + 3);
  }
  rest = rest.substr(0, rest.find('/'));
  std::string_view host = rest;
  if (const auto colon = rest.rfind(':');
      colon != std::string_view::npos && !(colon > 0 && rest[colon - 1] == ':')) {
    if (const auto parsed = parse_port(rest.substr(colon + 1))) {
      port = *parsed;
      host = rest.substr(0, colon);
    }
  }
  if (host.starts_with('[')) host.remove_prefix(1);
  if (host.ends_with(']')) host.remove_suffix(1);
  if (host.empty() || host == "0.0.0.0") return {"127.0.0.1", port};
  if (host == "::") return {"::1", port};
  return {std::string(host), port};
}

bool ollama_server_reachable(const std::optional<std::string>& value) {
  const auto [host, port] = parse_ollama_host(value);
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
  bool reachable = false;
  for (auto* address = found; address != nullptr && !reachable; address = address->ai_next) {
    reachable = connects_within_limit(*address);
  }
  ::freeaddrinfo(found);
  return reachable;
}

bool is_local_docker_endpoint(std::string_view endpoint) {
  endpoint = trim_unicode_space(endpoint);
  if (endpoint.starts_with("unix://") || endpoint.starts_with("npipe://")) return true;
  if (!endpoint.starts_with("tcp://")) return false;
  const auto host = endpoint_host(endpoint.substr(6));
  return host && (*host == "localhost" || is_loopback_address(*host));
}

bool docker_engine_ready(const std::filesystem::path& docker, const ToolRunner& run) {
  const auto context = run(docker, {"context", "inspect", "--format", "{{.Endpoints.docker.Host}}"},
                           kDockerProbeLimit);
  const auto* endpoint = std::get_if<WatchdogOutput>(&context);
  if (endpoint == nullptr || !endpoint->succeeded() ||
      !is_local_docker_endpoint(trim_unicode_space(endpoint->stdoutBytes))) {
    return false;
  }
  const auto version =
      run(docker, {"version", "--format", "{{.Server.Version}}"}, kDockerProbeLimit);
  const auto* server = std::get_if<WatchdogOutput>(&version);
  return server != nullptr && server->succeeded() &&
         !trim_unicode_space(server->stdoutBytes).empty();
}

}  // namespace zt::cleaner
