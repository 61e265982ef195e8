#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "helpers/unique_fd.h"
#include "network/mac_vendors.h"
#include "network/mdns.h"
#include "network/network_fixture.h"
#include "network/network_scanner.h"
#include "platform/linux/network_config.h"
#include "support/fake_command_runner.h"
#include "zt_bridge/core_records.h"

namespace zt::network {
namespace {

using testing::FakeCommandRunner;
using testing::network_fixture;

// The recorded answers, safe for the scan's parallel pings.
class LockedRunner final : public command::CommandRunner {
 public:
  FakeCommandRunner inner;
  command::CommandResult run(const command::Command& command) override {
    const std::lock_guard guard(lock_);
    return inner.run(command);
  }

 private:
  std::mutex lock_;
};

TEST(MacVendorTest, LooksUpTheFirstThreeGroups) {
  EXPECT_EQ(vendor_prefix_count(), 307U);
  struct Case {
    std::string mac;
    std::optional<std::string> vendor;
    std::uint8_t type;
  };
  for (const auto& c : std::vector<Case>{{"00:03:93:12:34:56", "Apple", 2},
                                         {"00:0a:95:01:02:03", "Apple", 2},
                                         {"00-1E-C2-AA-BB-CC", "Apple", 2},
                                         {"02:00:00:11:22:33", "Apple", 3},
                                         {"B8:27:EB:00:00:01", "Raspberry Pi", 5},
                                         {"14:CC:20:00:00:01", "TP-Link", 1},
                                         {"00:00:85:00:00:01", "Canon", 4},
                                         {"00:03:93", "Apple", 2},
                                         {"00:11:32:0A:0B:0C", std::nullopt, 0},
                                         {"0:3:93:aa:bb:cc", std::nullopt, 0},
                                         {"00:03:9", std::nullopt, 0},
                                         {"", std::nullopt, 0},
                                         {"00:03:9\xC3\xA9", std::nullopt, 0}}) {
    const auto match = mac_vendor_lookup(c.mac);
    EXPECT_EQ(match.vendor, c.vendor) << c.mac;
    EXPECT_EQ(match.deviceType, c.type) << c.mac;
  }
  EXPECT_EQ(first_chars("a\xC3\xA9z", 2), "a\xC3\xA9");
}

TEST(DiscoveryTest, FindsTheAutomaticRange) {
  EXPECT_EQ(parse_route_interface(network_fixture("route_default.txt")), "en0");
  EXPECT_EQ(parse_ifconfig_range(network_fixture("ifconfig_en0.txt")), "192.168.1.0/24");
  EXPECT_EQ(parse_ifconfig_range("inet 10.1.3.7 netmask 0xfffffe00\n"), "10.1.2.0/23");
  EXPECT_EQ(parse_ifconfig_range("inet 10.1.3.7 netmask 0xffffffff\n"), "10.1.3.7/32");
  EXPECT_FALSE(parse_ifconfig_range("inet 10.1.3.7 netmask 255.255.255.0\n"));
  EXPECT_FALSE(parse_ifconfig_range("inet6 fe80::1 prefixlen 64\n"));
  EXPECT_EQ(platform::parse_proc_default_interface(network_fixture("proc_net_route.txt")), "eth0");
  EXPECT_FALSE(platform::parse_proc_default_interface("Iface\tDestination\n"));
  // This machine: read from the kernel, nothing is sent.
  if (const auto range = platform::default_route_range()) {
    EXPECT_NE(range->find('/'), std::string::npos) << *range;
  }
}

TEST(DiscoveryTest, EveryRangeCoversTheHostsOfItsFirstThreeOctets) {
  for (const char* range : {"192.168.1.0/24", "192.168.1.77", "192.168.1.0/16"}) {
    const auto hosts = subnet_hosts(range);
    ASSERT_EQ(hosts.size(), 254U) << range;
    EXPECT_EQ(hosts.front(), "192.168.1.1");
    EXPECT_EQ(hosts.back(), "192.168.1.254");
  }
  EXPECT_EQ(subnet_hosts("10.0.0.0/8").back(), "10.0.0.254");
  for (const char* range : {"192.168.1", "", "a.b.c.0", "256.1.1.0", "AUTO", " auto", "+1.2.3.4"}) {
    EXPECT_TRUE(subnet_hosts(range).empty()) << range;
  }
}

TEST(DiscoveryTest, ReadsTheArpTable) {
  EXPECT_EQ(normalize_mac("0:1b:63:84:45:e6"), "00:1B:63:84:45:E6");
  EXPECT_EQ(normalize_mac("a4-77-33-0-1-2"), "A4:77:33:00:01:02");
  auto devices = parse_arp_table(network_fixture("arp_mac.txt"));
  ASSERT_EQ(devices.size(), 8U) << "a hardware address without colons is no device";
  EXPECT_EQ(devices[0].ip, "192.168.1.1");
  EXPECT_EQ(devices[0].mac, "00:11:32:0A:0B:0C");
  EXPECT_EQ(devices[0].hostName, "router.lan");
  EXPECT_FALSE(devices[0].vendor);
  EXPECT_FALSE(devices[1].hostName) << "\"?\" is no name";
  EXPECT_EQ(devices[1].vendor, "Raspberry Pi");
  EXPECT_EQ(devices[2].vendor, "Apple") << "one-digit groups are padded before the lookup";
  EXPECT_EQ(normalize_mac("ab-cd-ef-1-2-3"), "AB:CD:EF:01:02:03");
  for (const auto& d : devices) EXPECT_FALSE(d.online) << "a cache entry alone is no presence";

  classify_and_order(devices);
  std::vector<std::string> order;
  for (const auto& d : devices) order.push_back(d.ip);
  EXPECT_EQ(order, (std::vector<std::string>{"192.168.1.1", "192.168.1.2", "192.168.1.9",
                                             "192.168.1.10", "192.168.1.250", "192.168.1.250",
                                             "192.168.1.254", "224.0.0.251"}));
  EXPECT_EQ(devices[0].kind, 1) << "unknown maker at .1 is a router";
  EXPECT_EQ(devices[1].kind, 3) << "the phone prefix";
  EXPECT_EQ(devices[4].kind, 0);
  EXPECT_EQ(devices[4].mac, devices[5].mac) << "one device per ARP line";
  EXPECT_EQ(devices[6].kind, 1) << "TP-Link at .254 is a router by its maker";
  EXPECT_EQ(devices[7].kind, 0);
}

TEST(DiscoveryTest, ReadsTheKernelAddressCache) {
  const auto devices = platform::parse_proc_arp(network_fixture("proc_net_arp.txt"));
  ASSERT_TRUE(devices);
  ASSERT_EQ(devices->size(), 2U) << "incomplete and empty entries are left out";
  EXPECT_EQ((*devices)[0].ip, "192.168.1.1");
  EXPECT_EQ((*devices)[0].mac, "14:CC:20:0A:0B:0C");
  EXPECT_EQ((*devices)[0].vendor, "TP-Link");
  EXPECT_FALSE((*devices)[0].hostName);
  EXPECT_EQ((*devices)[1].ip, "192.168.1.23");
  EXPECT_FALSE(platform::parse_proc_arp(""));
  EXPECT_TRUE(platform::read_neighbour_table()) << "this machine's table, read without sending";
}

TEST(DiscoveryTest, ReadsTheNeighbourTable) {
  const auto devices = platform::parse_ip_neigh(network_fixture("ip_neigh.txt"));
  ASSERT_TRUE(devices);
  std::vector<std::string> seen;
  for (const auto& d : *devices) {
    seen.push_back(d.ip);
    EXPECT_FALSE(d.online) << d.ip << ": an entry is no answer, whatever its state";
  }
  EXPECT_EQ(seen,
            (std::vector<std::string>{"192.168.1.1", "192.168.1.7", "192.168.1.8", "192.168.1.9"}))
      << "failed and incomplete entries have no hardware address";
  EXPECT_EQ((*devices)[0].mac, "14:CC:20:0A:0B:0C");
  EXPECT_EQ((*devices)[0].vendor, "TP-Link");
}

// The kernel keeps an entry after its device left: REACHABLE for about half a minute, STALE
// long after. Only an answer to this scan's own ping makes a device online.
TEST(DiscoveryTest, ADeviceIsOnlineOnlyWhenItAnsweredThisScan) {
  struct Case {
    const char* neighbour;       // the line of "ip -4 neigh show"
    bool answers;                // whether its ping is answered
    std::optional<bool> online;  // none: not listed
  };
  const std::vector<Case> cases = {
      {"192.168.1.1 dev wlp2s0 lladdr 14:cc:20:0a:0b:0c router REACHABLE", true, true},
      {"192.168.1.2 dev wlp2s0 lladdr 00:11:32:0a:0b:02 REACHABLE", false, false},  // left
      {"192.168.1.3 dev wlp2s0 lladdr 00:11:32:0a:0b:03 STALE", true, true},
      {"192.168.1.4 dev wlp2s0 lladdr 00:11:32:0a:0b:04 STALE", false, false},
      {"192.168.1.5 dev wlp2s0 lladdr 00:11:32:0a:0b:05 DELAY", false, false},
      {"192.168.1.6 dev wlp2s0  FAILED", false, std::nullopt},
      {"192.168.1.7 dev wlp2s0  FAILED", true, std::nullopt},  // no hardware address
  };
  LockedRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  std::string table;
  for (const auto& c : cases) table += std::string(c.neighbour) + "\n";
  runner.inner.answer("ip -4 neigh show", table);
  for (int last = 1; last <= 254; ++last) {
    const bool answers = last <= static_cast<int>(cases.size()) && cases[last - 1].answers;
    runner.inner.answer("ping -c 1 -W 1 -- 192.168.1." + std::to_string(last), "",
                        answers ? 0 : 1 << 8);
  }
  DiscoverySeams seams;
  seams.defaultRange = [] { return std::optional<std::string>("192.168.1.0/24"); };
  seams.addressCache = platform::read_neighbour_table;
  seams.reverseLookup = [](const std::string&) { return std::optional<std::string>(); };
  seams.mdns = MdnsEndpoint{"127.0.0.1", 9, 100};  // never the real multicast group in tests
  std::map<std::string, bool> found;
  for (const auto& d : discover_devices("auto", seams)) found[d.ip] = d.online;
  for (const auto& c : cases) {
    const std::string ip(c.neighbour, std::string_view(c.neighbour).find(' '));
    const auto listed = found.find(ip);
    if (!c.online) {
      EXPECT_EQ(listed, found.end()) << c.neighbour;
    } else {
      ASSERT_NE(listed, found.end()) << c.neighbour;
      EXPECT_EQ(listed->second, *c.online) << c.neighbour;
    }
  }

  // No ping program at all: nothing answered, so no device reads as online, neither from the
  // neighbour table nor from /proc/net/arp.
  for (int last = 1; last <= 254; ++last) {
    runner.inner.answers.erase("ping -c 1 -W 1 -- 192.168.1." + std::to_string(last));
  }
  const auto unanswered = discover_devices("auto", seams);
  EXPECT_EQ(unanswered.size(), 5u);
  for (const auto& d : unanswered) EXPECT_FALSE(d.online) << d.ip;
  seams.addressCache = [] { return platform::parse_proc_arp(network_fixture("proc_net_arp.txt")); };
  for (const auto& d : discover_devices("auto", seams)) EXPECT_FALSE(d.online) << d.ip;
}

TEST(DiscoveryTest, WithoutADefaultRouteTheCacheIsStillRead) {
  LockedRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  runner.inner.answer("arp -a", "gw (10.9.8.1) at 0:11:32:a:b:c on en0\n");
  DiscoverySeams seams;
  seams.defaultRange = [] { return std::optional<std::string>(); };
  seams.addressCache = arp_tool_table;
  seams.reverseLookup = [](const std::string&) { return std::optional<std::string>(); };
  seams.mdns = MdnsEndpoint{"127.0.0.1", 9, 100};  // never the real multicast group in tests
  const auto devices = discover_devices("auto", seams);
  ASSERT_EQ(devices.size(), 1U);
  EXPECT_EQ(devices[0].hostName, "gw");
  ASSERT_EQ(runner.inner.calls.size(), 1U) << "no range: no ping";

  runner.inner.answers.erase("arp -a");
  EXPECT_TRUE(discover_devices("AUTO", seams).empty()) << "a failed arp run gives nothing";
}

TEST(DiscoveryTest, AFailingPingWorkerEndsTheScanWithoutEndingTheProcess) {
  class ThrowingRunner final : public command::CommandRunner {
   public:
    command::CommandResult run(const command::Command&) override {
      throw std::runtime_error("no more processes");
    }
  } runner;
  const command::ScopedCommandRunner scoped(runner);
  DiscoverySeams seams;
  seams.defaultRange = [] { return std::optional<std::string>("10.20.30.0/24"); };
  EXPECT_THROW(discover_devices("auto", seams), std::runtime_error);
}

// Answers reverse-name queries on a loopback port the way a multicast-DNS responder would.
class FakeResponder {
 public:
  FakeResponder()
      : socket_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)),
        stranger_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket_.get(), reinterpret_cast<sockaddr*>(&local), sizeof local);
    socklen_t length = sizeof local;
    ::getsockname(socket_.get(), reinterpret_cast<sockaddr*>(&local), &length);
    port = ntohs(local.sin_port);
    timeval timeout{20, 0};
    ::setsockopt(socket_.get(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  }

  // Serves `queries` datagrams: answers the names in `names`; a stranger port first sends a
  // forged answer for every query.
  void serve(int queries, std::map<std::string, std::string> names) {
    thread_ = std::thread([this, queries, names = std::move(names)] {
      std::array<std::uint8_t, 512> buffer{};
      for (int i = 0; i < queries; ++i) {
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const auto n = ::recvfrom(socket_.get(), buffer.data(), buffer.size(), 0,
                                  reinterpret_cast<sockaddr*>(&from), &length);
        if (n <= 0) return;
        const auto question = read_dns_name(buffer.data(), static_cast<std::size_t>(n), 12);
        if (!question) continue;
        queriesSeen.push_back(question->text);
        const auto reply = answer_for(question->text, "forged.local");
        ::sendto(stranger_.get(), reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from),
                 length);
        if (const auto found = names.find(question->text); found != names.end()) {
          const auto real = answer_for(question->text, found->second);
          ::sendto(socket_.get(), real.data(), real.size(), 0, reinterpret_cast<sockaddr*>(&from),
                   length);
        }
      }
    });
  }

  static std::vector<std::uint8_t> answer_for(const std::string& owner, const std::string& target) {
    auto packet = build_ptr_query(owner);  // header + question
    packet[2] = 0x84;                      // response, authoritative
    packet[7] = 1;                         // one answer
    packet.insert(packet.end(), {0xC0, 0x0C, 0x00, 0x0C, 0x00, 0x01, 0, 0, 0, 120});
    const auto name = build_ptr_query(target);
    std::vector<std::uint8_t> data(name.begin() + 12, name.end() - 4);  // the encoded name
    packet.push_back(0);
    packet.push_back(static_cast<std::uint8_t>(data.size()));
    packet.insert(packet.end(), data.begin(), data.end());
    return packet;
  }

  ~FakeResponder() {
    if (thread_.joinable()) thread_.join();
  }

  std::uint16_t port = 0;
  std::vector<std::string> queriesSeen;

 private:
  helpers::UniqueFd socket_;
  helpers::UniqueFd stranger_;
  std::thread thread_;
};

TEST(DiscoveryTest, NamesDevicesByReverseLookupThenMulticastDns) {
  LockedRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  runner.inner.answer("arp -a",
                      "? (192.168.1.7) at 0:11:32:a:b:c on en0\n"
                      "? (192.168.1.8) at 0:11:32:a:b:d on en0\n"
                      "? (192.168.1.9) at 0:11:32:a:b:e on en0\n"
                      "? (192.168.1.1) at 0:11:32:a:b:f on en0\n");
  FakeResponder responder;
  responder.serve(3, {{"7.1.168.192.in-addr.arpa", "Office-Printer.local."},
                      {"8.1.168.192.in-addr.arpa", "nas.local"}});
  DiscoverySeams seams;
  seams.defaultRange = [] { return std::optional<std::string>("192.168.1.0/24"); };
  seams.addressCache = arp_tool_table;
  seams.reverseLookup = [](const std::string& ip) {
    return ip == "192.168.1.1" ? std::optional<std::string>("gateway.home") : std::nullopt;
  };
  seams.mdns = MdnsEndpoint{"127.0.0.1", responder.port, 1000};

  const auto devices = discover_devices("auto", seams);
  ASSERT_EQ(devices.size(), 4U);
  EXPECT_EQ(devices[0].hostName, "gateway.home");
  EXPECT_EQ(devices[1].hostName, "Office-Printer.local");
  EXPECT_EQ(devices[2].hostName, "nas.local");
  EXPECT_FALSE(devices[3].hostName) << "only answers from the responder's port count";
  EXPECT_EQ(responder.queriesSeen.size(), 3U) << "named devices are not asked";

  std::size_t pings = 0;
  for (const auto& call : runner.inner.calls) {
    if (call.program != "ping") continue;
    ++pings;
    ASSERT_EQ(call.args.size(), 6U);
    EXPECT_EQ(call.args[4], "--");
    EXPECT_TRUE(call.args[5].starts_with("192.168.1."));
  }
  EXPECT_EQ(pings, 254U);
}

TEST(MdnsTest, BuildsTheReverseQuery) {
  EXPECT_EQ(reverse_ipv4_name("192.168.1.7"), "7.1.168.192.in-addr.arpa");
  EXPECT_FALSE(reverse_ipv4_name("192.168.1"));
  const auto query = build_ptr_query("7.1.168.192.in-addr.arpa");
  const std::vector<std::uint8_t> head = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, '7'};
  EXPECT_TRUE(std::equal(head.begin(), head.end(), query.begin()));
  EXPECT_EQ(query.size(), 12U + 26U + 4U);
  EXPECT_EQ(query[query.size() - 4], 0);
  EXPECT_EQ(query[query.size() - 3], 12);
  EXPECT_EQ(query[query.size() - 2], 0x80);
  EXPECT_EQ(query[query.size() - 1], 1);
}

TEST(MdnsTest, ReadsAnswersAndRejectsMalformedNames) {
  const auto packet =
      FakeResponder::answer_for("7.1.168.192.in-addr.arpa", "Office-Printer.local.");
  const auto answers = parse_ptr_answers(packet.data(), packet.size());
  ASSERT_EQ(answers.size(), 1U);
  EXPECT_EQ(answers[0].owner, "7.1.168.192.in-addr.arpa");
  EXPECT_EQ(answers[0].target, "Office-Printer.local");

  // A pointer to itself fails after ten jumps instead of looping.
  const std::vector<std::uint8_t> loop = {0, 0, 0x80, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0xC0, 12};
  EXPECT_FALSE(read_dns_name(loop.data(), loop.size(), 12));
  EXPECT_TRUE(parse_ptr_answers(loop.data(), loop.size()).empty());
  // A label that runs past the end, and a name with no terminating zero.
  const std::vector<std::uint8_t> overrun = {5, 'a', 'b'};
  EXPECT_FALSE(read_dns_name(overrun.data(), overrun.size(), 0));
  const std::vector<std::uint8_t> unterminated = {1, 'a'};
  EXPECT_FALSE(read_dns_name(unterminated.data(), unterminated.size(), 0));
  EXPECT_FALSE(read_dns_name(unterminated.data(), unterminated.size(), 2));
  // Queries (no response flag) and truncated records give nothing.
  auto query = FakeResponder::answer_for("a.b", "c.d");
  query[2] = 0;
  EXPECT_TRUE(parse_ptr_answers(query.data(), query.size()).empty());
  for (std::size_t cut = 0; cut < packet.size(); ++cut) {
    EXPECT_TRUE(parse_ptr_answers(packet.data(), cut).empty()) << cut;
  }
}

// Random and mutated datagrams: every read stays inside the buffer (the sanitizers and the
// exact-size copies below catch a stray one) and no input loops or throws.
TEST(MdnsTest, SurvivesRandomAndMutatedDatagrams) {
  std::mt19937 random(20261216);
  const auto valid = FakeResponder::answer_for("7.1.168.192.in-addr.arpa", "printer.local");
  for (int round = 0; round < 20000; ++round) {
    std::vector<std::uint8_t> bytes;
    if (round % 2 == 0) {
      bytes.resize(random() % 80);
      for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
      if (bytes.size() > 2) bytes[2] |= 0x80;
      if (bytes.size() > 7) bytes[7] = static_cast<std::uint8_t>(random() % 4);
    } else {
      bytes = valid;
      for (int flips = 1 + static_cast<int>(random() % 4); flips > 0; --flips) {
        bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
      }
      bytes.resize(random() % (bytes.size() + 1));
    }
    const auto exact = std::make_unique<std::uint8_t[]>(bytes.size() + 1);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    const auto answers = parse_ptr_answers(exact.get(), bytes.size());
    EXPECT_LE(answers.size(), 0xFFFFU);
    for (std::size_t start = 0; start < std::min<std::size_t>(bytes.size(), 16); ++start) {
      static_cast<void>(read_dns_name(exact.get(), bytes.size(), start));
    }
  }
}

}  // namespace
}  // namespace zt::network
