#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reverse-name queries over multicast DNS and the reading of their answers.
namespace zt::network {

// "7.1.168.192.in-addr.arpa" for 192.168.1.7; nothing for a text that is no IPv4 address.
std::optional<std::string> reverse_ipv4_name(std::string_view address);

// A standard PTR query for `name` that asks for a unicast answer.
std::vector<std::uint8_t> build_ptr_query(std::string_view name);

struct DnsName {
  std::string text;
  std::size_t next = 0;  // the position after the name in the record
};
// A possibly compressed name at `start`; nothing when it runs outside the message, has no end
// or follows more than 10 compression pointers.
std::optional<DnsName> read_dns_name(const std::uint8_t* message, std::size_t size,
                                     std::size_t start);

struct PtrAnswer {
  std::string owner;
  std::string target;
};
// The PTR answers of a response datagram, owner and target without trailing dots. Every read
// stays inside the datagram; a malformed part ends the reading with what was read so far.
std::vector<PtrAnswer> parse_ptr_answers(const std::uint8_t* datagram, std::size_t size);

// Where the queries go and where answers must come from.
struct MdnsEndpoint {
  std::string address = "224.0.0.251";
  std::uint16_t port = 5353;
  int receiveTimeoutMs = 3000;
};

// Asks for the names of the addresses and collects the answers: address text to name.
// Only datagrams from the endpoint's port are read; the loop ends when every address is
// answered or no datagram arrived within the time-out.
std::map<std::string, std::string> mdns_resolve_names(const std::vector<std::string>& addresses,
                                                      const MdnsEndpoint& endpoint);

}  // namespace zt::network
