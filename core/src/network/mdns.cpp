#include "network/mdns.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <array>

#include "helpers/path_text.h"
#include "helpers/unique_fd.h"
#include "system_info/tool_text.h"

namespace zt::network {
namespace {

constexpr std::size_t kHeaderSize = 12;
constexpr int kMaxPointers = 10;
constexpr int kMaxQuestionLabels = 10;
constexpr std::uint16_t kTypePtr = 12;
constexpr std::size_t kReceiveBuffer = 4096;

std::uint16_t read_u16(const std::uint8_t* bytes, std::size_t at) {
  return static_cast<std::uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

void put_u16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value >> 8));
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

// The position after the questions, or nothing when they run past the datagram.
std::optional<std::size_t> skip_questions(const std::uint8_t* data, std::size_t size,
                                          std::uint16_t count) {
  std::size_t pos = kHeaderSize;
  for (std::uint16_t q = 0; q < count; ++q) {
    int labels = 0;
    while (true) {
      if (pos >= size) return std::nullopt;
      const auto byte = data[pos];
      if (byte == 0) {
        pos += 1;
        break;
      }
      if ((byte & 0xC0) == 0xC0) {
        pos += 2;
        break;
      }
      if (++labels > kMaxQuestionLabels) return std::nullopt;
      pos += 1 + byte;
    }
    pos += 4;  // type and class
    if (pos > size) return std::nullopt;
  }
  return pos;
}

bool is_multicast(const in_addr& address) { return IN_MULTICAST(ntohl(address.s_addr)); }

}  // namespace

std::optional<std::string> reverse_ipv4_name(std::string_view address) {
  in_addr parsed{};
  if (inet_pton(AF_INET, std::string(address).c_str(), &parsed) != 1) return std::nullopt;
  const auto* octets = reinterpret_cast<const std::uint8_t*>(&parsed.s_addr);
  return std::to_string(octets[3]) + "." + std::to_string(octets[2]) + "." +
         std::to_string(octets[1]) + "." + std::to_string(octets[0]) + ".in-addr.arpa";
}

std::vector<std::uint8_t> build_ptr_query(std::string_view name) {
  std::vector<std::uint8_t> query = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
  for (const auto label : system_info::split_all(name, '.')) {
    if (label.empty()) continue;
    const auto length = std::min<std::size_t>(label.size(), 63);
    query.push_back(static_cast<std::uint8_t>(length));
    query.insert(query.end(), label.begin(), label.begin() + static_cast<std::ptrdiff_t>(length));
  }
  query.push_back(0);
  put_u16(query, kTypePtr);
  put_u16(query, 0x8001);  // class IN, unicast answer wanted
  return query;
}

std::optional<DnsName> read_dns_name(const std::uint8_t* message, std::size_t size,
                                     std::size_t start) {
  if (start >= size) return std::nullopt;
  std::string name;
  std::size_t pos = start;
  std::optional<std::size_t> endAfterPointer;
  int pointers = 0;
  while (true) {
    if (pos >= size) return std::nullopt;
    const auto byte = message[pos];
    if (byte == 0) {
      return DnsName{helpers::lossy_utf8(name), endAfterPointer.value_or(pos + 1)};
    }
    if ((byte & 0xC0) == 0xC0) {
      if (pos + 1 >= size || ++pointers > kMaxPointers) return std::nullopt;
      const std::size_t offset = (static_cast<std::size_t>(byte & 0x3F) << 8) | message[pos + 1];
      if (offset >= size) return std::nullopt;
      if (!endAfterPointer) endAfterPointer = pos + 2;
      pos = offset;
      continue;
    }
    const std::size_t length = byte;
    if (pos + 1 + length > size) return std::nullopt;
    if (!name.empty()) name += '.';
    name.append(reinterpret_cast<const char*>(message + pos + 1), length);
    pos += 1 + length;
    if (pos >= size) return std::nullopt;
  }
}

std::vector<PtrAnswer> parse_ptr_answers(const std::uint8_t* data, std::size_t size) {
  std::vector<PtrAnswer> answers;
  if (size < kHeaderSize || (data[2] & 0x80) == 0) return answers;
  const auto answerCount = read_u16(data, 6);
  if (answerCount == 0) return answers;
  auto pos = skip_questions(data, size, read_u16(data, 4));
  if (!pos) return answers;
  for (std::uint16_t a = 0; a < answerCount; ++a) {
    const auto owner = read_dns_name(data, size, *pos);
    if (!owner) break;
    const auto p = owner->next;
    if (p + 10 > size) break;
    const auto next = p + 10 + read_u16(data, p + 8);
    if (next > size) break;
    if (read_u16(data, p) == kTypePtr) {
      if (const auto target = read_dns_name(data, size, p + 10)) {
        answers.push_back({std::string(system_info::strip_trailing(owner->text, '.')),
                           std::string(system_info::strip_trailing(target->text, '.'))});
      }
    }
    pos = next;
  }
  return answers;
}

std::map<std::string, std::string> mdns_resolve_names(const std::vector<std::string>& addresses,
                                                      const MdnsEndpoint& endpoint) {
  std::map<std::string, std::string> names;
  helpers::UniqueFd socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  sockaddr_in local{};
  local.sin_family = AF_INET;
  if (!socket.valid() ||
      ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
    return names;
  }
  sockaddr_in destination{};
  destination.sin_family = AF_INET;
  destination.sin_port = htons(endpoint.port);
  if (inet_pton(AF_INET, endpoint.address.c_str(), &destination.sin_addr) != 1) return names;
  ip_mreq membership{};
  membership.imr_multiaddr = destination.sin_addr;
  const bool joined = is_multicast(destination.sin_addr) &&
                      ::setsockopt(socket.get(), IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership,
                                   sizeof membership) == 0;
  timeval timeout{endpoint.receiveTimeoutMs / 1000, (endpoint.receiveTimeoutMs % 1000) * 1000};
  ::setsockopt(socket.get(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);

  std::map<std::string, std::string> addressByReverseName;
  for (const auto& address : addresses) {
    const auto reverse = reverse_ipv4_name(address);
    if (!reverse) continue;
    addressByReverseName.emplace(*reverse, address);
    const auto query = build_ptr_query(*reverse);
    ::sendto(socket.get(), query.data(), query.size(), 0,
             reinterpret_cast<const sockaddr*>(&destination), sizeof destination);
  }

  std::array<std::uint8_t, kReceiveBuffer> buffer{};
  while (!addressByReverseName.empty() && names.size() < addressByReverseName.size()) {
    sockaddr_in source{};
    socklen_t sourceLength = sizeof source;
    const auto received = ::recvfrom(socket.get(), buffer.data(), buffer.size(), 0,
                                     reinterpret_cast<sockaddr*>(&source), &sourceLength);
    if (received < 0) break;  // includes the time-out
    // Responders answer from the service port; anything else is not an answer to us.
    if (source.sin_family != AF_INET || ntohs(source.sin_port) != endpoint.port) continue;
    for (const auto& answer :
         parse_ptr_answers(buffer.data(), static_cast<std::size_t>(received))) {
      if (const auto found = addressByReverseName.find(answer.owner);
          found != addressByReverseName.end()) {
        names[found->second] = answer.target;
      }
    }
  }
  if (joined) {
    ::setsockopt(socket.get(), IPPROTO_IP, IP_DROP_MEMBERSHIP, &membership, sizeof membership);
  }
  return names;
}

}  // namespace zt::network
