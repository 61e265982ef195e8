#include <gtest/gtest.h>

#include <stdexcept>

#include "engines/probes_engine.h"
#include "network/connections.h"
#include "network/dns.h"
#include "network/host_text.h"
#include "network/network_fixture.h"
#include "platform/linux/network_config.h"
#include "support/fake_command_runner.h"
#include "zt_bridge/core_records.h"

namespace zt::network {
namespace {

using testing::FakeCommandRunner;
using testing::network_fixture;

TEST(ConnectionsTest, ReadsTheOpenFilesListing) {
  const auto list = parse_lsof_connections(network_fixture("lsof_connections.txt"));
  ASSERT_EQ(list.size(), 8U);
  // Byte order: upper case first; equal names by numeric id.
  std::vector<std::pair<std::string, std::uint32_t>> order;
  for (const auto& c : list) order.emplace_back(c.process, c.pid);
  EXPECT_EQ(order, (std::vector<std::pair<std::string, std::uint32_t>>{{"Safari", 90},
                                                                       {"Safari", 100},
                                                                       {"cupsd", 300},
                                                                       {"cupsd", 300},
                                                                       {"mDNSRespo", 212},
                                                                       {"onlystate", 8},
                                                                       {"rapportd", 100},
                                                                       {"safari", 5}}));

  const auto& established = list[0];
  EXPECT_EQ(established.protocol, "TCP");
  EXPECT_EQ(established.localAddress, "192.168.1.23");
  EXPECT_EQ(established.localPort, 52311);
  EXPECT_EQ(established.remoteAddress, "17.253.144.10");
  EXPECT_EQ(established.remotePort, 443);
  EXPECT_EQ(established.state, "ESTABLISHED");
  EXPECT_FALSE(established.annotation);

  EXPECT_EQ(list[1].localAddress, "2001:db8::5");
  EXPECT_EQ(list[1].remoteAddress, "2001:db8::1");
  EXPECT_EQ(list[1].state, "CLOSE_WAIT");
  EXPECT_EQ(list[2].localAddress, "::1");
  EXPECT_EQ(list[2].localPort, 631);
  EXPECT_EQ(list[3].localAddress, "fe80::1%lo0") << "the zone stays in the host";

  const auto& udp = list[4];
  EXPECT_EQ(udp.protocol, "UDP");
  EXPECT_EQ(udp.localAddress, "*");
  EXPECT_EQ(udp.localPort, 0);
  EXPECT_EQ(udp.remoteAddress, "");
  EXPECT_EQ(udp.state, "");

  EXPECT_EQ(list[5].localAddress, "");
  EXPECT_EQ(list[5].state, "") << "a name column of only a state";
  EXPECT_EQ(list[6].localAddress, "*");
  EXPECT_EQ(list[6].localPort, 49152);
  EXPECT_EQ(list[6].state, "LISTEN");
  EXPECT_EQ(list[7].localAddress, "fe80::1") << "an unbracketed text splits at its last colon";
  EXPECT_EQ(list[7].localPort, 5353);

  EXPECT_TRUE(
      parse_lsof_connections("COMMAND PID USER FD TYPE DEVICE SIZE/OFF NODE NAME\n").empty());
}

// ss in lsof's terms: one row per process of a socket, wildcards as "*", lsof's TCP state
// names and none for UDP; sockets that no process of ours holds are left out, as lsof does.
TEST(ConnectionsTest, ReadsTheSocketsThroughSsAsLsofNamesThem) {
  struct Row {
    std::string process;
    std::uint32_t pid;
    std::string protocol, local;
    std::uint16_t localPort;
    std::string remote;
    std::uint16_t remotePort;
    std::string state;
  };
  const std::vector<Row> expected = {
      {"Web Content", 2101, "TCP", "fe80::1c2:3ff:fe04:506", 40000, "fe80::1", 443, "CLOSE_WAIT"},
      {"avahi-daemon", 610, "UDP", "*", 5353, "", 0, ""},
      {"avahi-daemon", 610, "UDP", "*", 5353, "", 0, ""},
      {"cupsd", 900, "TCP", "*", 631, "", 0, "LISTEN"},
      {"firefox-esr", 2100, "TCP", "192.168.1.5", 50000, "93.184.216.34", 443, "ESTABLISHED"},
      {"python3", 7391, "UDP", "127.0.0.1", 18447, "127.0.0.1", 18444, ""},
      {"python3", 7391, "TCP", "::1", 8443, "", 0, "LISTEN"},
      {"systemd-resolve", 526, "UDP", "127.0.0.53", 53, "", 0, ""},
  };
  const auto list = parse_ss_connections(network_fixture("ss_connections.txt"));
  ASSERT_EQ(list.size(), expected.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& e = expected[i];
    EXPECT_EQ(list[i].process, e.process) << i;
    EXPECT_EQ(list[i].pid, e.pid) << i;
    EXPECT_EQ(list[i].protocol, e.protocol) << i;
    EXPECT_EQ(list[i].localAddress, e.local) << i;
    EXPECT_EQ(list[i].localPort, e.localPort) << i;
    EXPECT_EQ(list[i].remoteAddress, e.remote) << i;
    EXPECT_EQ(list[i].remotePort, e.remotePort) << i;
    EXPECT_EQ(list[i].state, e.state) << i;
  }
}

// lsof first; without it ss; without either the missing program, never an empty list.
TEST(ConnectionsTest, WithoutLsofTheSocketsAreReadThroughSs) {
  FakeCommandRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  const auto neither = get_active_connections();
  ASSERT_FALSE(neither) << "nothing could read the sockets";
  EXPECT_EQ(neither.error().program, "lsof");

  runner.answer("ss -t -u -a -n -p", network_fixture("ss_connections.txt"));
  const auto throughSs = get_active_connections();
  ASSERT_TRUE(throughSs);
  EXPECT_EQ(throughSs.value().size(), 8U);

  runner.answer("lsof -i -n -P", "", 1 << 8);  // lsof finds no socket
  ASSERT_TRUE(get_active_connections());
  EXPECT_TRUE(get_active_connections().value().empty());
  runner.answer("lsof -i -n -P", network_fixture("lsof_connections.txt"));
  EXPECT_EQ(get_active_connections().value().size(), 8U);
  EXPECT_EQ(runner.calls.back().program, "lsof") << "ss is asked only when lsof is missing";
}

// A tool that ran and could not read the sockets fails with its own words: an empty table
// would read as a machine without a connection.
TEST(ConnectionsTest, AToolThatFailsIsAFailureNotAnEmptyList) {
  struct Case {
    const char* what;
    const char* program;
    int status;
    const char* error;
    const char* message;
  };
  const Case cases[] = {
      {"lsof refused", "lsof -i -n -P", 1 << 8, "lsof: WARNING: can't stat() proc\nmore\n",
       "lsof could not read the sockets (exit status 1): lsof: WARNING: can't stat() proc"},
      {"lsof ended by a signal", "lsof -i -n -P", 9, "",
       "lsof could not read the sockets (ended by signal 9)"},
      {"ss failed", "ss -t -u -a -n -p", 1 << 8, "Cannot open netlink socket: Permission denied\n",
       "ss could not read the sockets (exit status 1): Cannot open netlink socket: Permission "
       "denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeCommandRunner runner;
    const command::ScopedCommandRunner scoped(runner);
    runner.answer(c.program, "", c.status, c.error);
    try {
      get_active_connections();
      ADD_FAILURE() << "a failed read answered a table";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(DnsConfigTest, ReadsResolverSectionsOnce) {
  const auto config = parse_scutil_dns(network_fixture("scutil_dns.txt"));
  EXPECT_EQ(config.servers, (std::vector<std::string>{"192.168.1.1", "2001:db8::53"}));
  EXPECT_EQ(config.searchDomains, (std::vector<std::string>{"lan", "example.org"}));

  const auto linux = platform::parse_resolv_conf(network_fixture("resolv.conf"));
  EXPECT_EQ(linux.servers, (std::vector<std::string>{"192.168.1.1", "2001:db8::53"}));
  EXPECT_EQ(linux.searchDomains, (std::vector<std::string>{"lan", "example.org", "corp.example"}));
  static_cast<void>(get_dns_config());  // this machine's file, whatever it holds
}

TEST(DnsConfigTest, ReadsTheUpstreamServersBehindALocalStub) {
  EXPECT_EQ(platform::parse_resolvectl_dns(network_fixture("resolvectl_dns.txt")),
            (std::vector<std::string>{"9.9.9.9", "192.168.1.1", "fe80::1%enp1s0"}));
  EXPECT_EQ(platform::parse_resolvectl_dns("Global:\nLink 2 (enp1s0): 192.168.1.1 fe80::1%enp1s0\n"
                                           "Link 3 (wlan0): 192.168.1.1 "
                                           "1.1.1.1#cloudflare-dns.com\n"),
            (std::vector<std::string>{"192.168.1.1", "fe80::1%enp1s0", "1.1.1.1"}));
  const struct {
    std::vector<std::string> servers;
    bool stub;
  } cases[] = {
      {{"127.0.0.53"}, true},   {{"127.0.0.53", "::1"}, true},
      {{"127.0.1.1"}, true},    {{"127.0.0.53", "192.168.1.1"}, false},
      {{"192.168.1.1"}, false}, {{}, false},
      {{"localhost"}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::names_only_local_stub(c.servers), c.stub) << c.servers.size();
  }

  const std::string fixtures = std::string(ZT_FIXTURES_DIR) + "/network/";
  FakeCommandRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  auto config = platform::read_dns_config(fixtures + "resolv_stub.conf");
  EXPECT_EQ(config.servers, std::vector<std::string>{"127.0.0.53"}) << "without resolvectl";
  EXPECT_EQ(config.searchDomains, std::vector<std::string>{"lan"});

  runner.answer("resolvectl dns", network_fixture("resolvectl_dns.txt"));
  config = platform::read_dns_config(fixtures + "resolv_stub.conf");
  EXPECT_EQ(config.servers, (std::vector<std::string>{"9.9.9.9", "192.168.1.1", "fe80::1%enp1s0"}));
  EXPECT_EQ(config.searchDomains, std::vector<std::string>{"lan"});

  runner.calls.clear();
  config = platform::read_dns_config(fixtures + "resolv.conf");
  EXPECT_EQ(config.servers, (std::vector<std::string>{"192.168.1.1", "2001:db8::53"}));
  EXPECT_TRUE(runner.calls.empty()) << "real servers in the file: resolvectl is not asked";

  runner.answer("resolvectl dns", "Global:\nLink 2 (enp1s0):\n");
  config = platform::read_dns_config(fixtures + "resolv_stub.conf");
  EXPECT_EQ(config.servers, std::vector<std::string>{"127.0.0.53"}) << "no upstream named";
}

TEST(DnsConfigTest, FallsBackToTheNetworkServices) {
  FakeCommandRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  runner.answer("networksetup -getdnsservers Wi-Fi",
                "There aren't any DNS Servers set on Wi-Fi.\n");
  runner.answer("networksetup -getdnsservers Ethernet", "1.1.1.1\n\n1.1.1.1\n9.9.9.9\n");
  runner.answer("networksetup -getdnsservers USB 10/100/1000 LAN", "8.8.8.8\n");
  runner.answer("networksetup -getsearchdomains Wi-Fi", "home.arpa\n");
  const auto config = mac_dns_config();
  EXPECT_EQ(config.servers, (std::vector<std::string>{"1.1.1.1", "9.9.9.9"}));
  EXPECT_EQ(config.searchDomains, (std::vector<std::string>{"home.arpa"}));

  runner.answer("scutil --dns", "DNS configuration\n");
  EXPECT_TRUE(mac_dns_config().servers.empty()) << "scutil answered: networksetup is not asked";
}

TEST(DnsLookupTest, CleansNamesAndTypes) {
  EXPECT_EQ(sanitize_host_text("exa mple/.com;", 253), "example.com");
  EXPECT_EQ(sanitize_host_text("_sip._tcp.例え.jp", 253), "_sip._tcp.例え.jp");
  EXPECT_EQ(sanitize_host_text("abcdef", 3), "abc");
  EXPECT_EQ(sanitize_record_type("mx-1", 10), "mx1");
  EXPECT_TRUE(is_tool_host_operand("example.com", false));
  EXPECT_TRUE(is_tool_host_operand("::1", false));
  EXPECT_FALSE(is_tool_host_operand("-oProxy", false));
  EXPECT_FALSE(is_tool_host_operand("a_b", false));
  EXPECT_TRUE(is_tool_host_operand("a_b", true));
  EXPECT_FALSE(is_tool_host_operand("a:b", false));
  EXPECT_FALSE(is_tool_host_operand("", true));
}

TEST(DnsLookupTest, ReadsDigAnswers) {
  FakeCommandRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  runner.answer("dig example.com MX +noall +answer", network_fixture("dig_mx.txt"));
  const auto records = dns_lookup("exa mple.com", "mx").value();
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(records[0].recordType, "MX");
  EXPECT_EQ(records[0].name, "example.com");
  EXPECT_EQ(records[0].value, "10 mail.example.com");
  EXPECT_EQ(records[0].ttl, 300U);
  EXPECT_EQ(records[1].ttl, 0U) << "an unreadable time to live";

  runner.answer("dig example.org TXT +noall +answer", "; nothing\n");
  runner.answer("dig example.org TXT +short", "\"v=spf1 -all\"\n\n\"v=spf1 -all\"\n");
  const auto brief = dns_lookup("example.org", "TXT").value();
  ASSERT_EQ(brief.size(), 2U) << "no de-duplication";
  EXPECT_EQ(brief[0].recordType, "TXT");
  EXPECT_EQ(brief[0].name, "example.org");
  EXPECT_EQ(brief[0].ttl, 0U);

  EXPECT_TRUE(dns_lookup(" /;", "A").value().empty());
  EXPECT_TRUE(dns_lookup("-x.example", "A").value().empty());
  EXPECT_EQ(runner.calls.size(), 3U) << "names that are no host run nothing";
}

TEST(DnsLookupTest, FallsBackToNslookupForAddresses) {
  FakeCommandRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  runner.answer("nslookup -type=A example.com", network_fixture("nslookup_a.txt"), 1 << 8);
  runner.answer("nslookup -type=AAAA example.com", network_fixture("nslookup_a.txt"));
  const auto v4 = dns_lookup("example.com", "a").value();
  ASSERT_EQ(v4.size(), 1U) << "once, IPv6 left out; the exit status is not examined";
  EXPECT_EQ(v4[0].value, "93.184.216.34");
  EXPECT_EQ(v4[0].ttl, 0U);
  const auto v6 = dns_lookup("example.com", "AAAA").value();
  ASSERT_EQ(v6.size(), 1U);
  EXPECT_EQ(v6[0].value, "2606:2800:220:1:248:1893:25c8:1946");
  EXPECT_EQ(parse_ip_text(" FE80::0001%en0 ")->text, "fe80::1");
}

TEST(DnsLookupTest, AnswersTheMissingToolRatherThanNoRecords) {
  FakeCommandRunner runner;  // answers nothing: neither dig nor nslookup is installed
  const command::ScopedCommandRunner scoped(runner);
  for (const char* type : {"A", "AAAA", "MX", "TXT"}) {
    const auto found = dns_lookup("localhost", type);
    ASSERT_FALSE(found) << type;
    EXPECT_EQ(found.error().program, "dig") << type;
  }
  EXPECT_TRUE(dns_lookup("-x", "A").value().empty()) << "a refused name runs nothing";

  runner.answer("nslookup -type=A localhost", network_fixture("nslookup_a.txt"));
  EXPECT_TRUE(dns_lookup("localhost", "A")) << "nslookup answers addresses without dig";
  EXPECT_EQ(dns_lookup("localhost", "MX").error().program, "dig");

  // dig installed but failing is no missing tool: an empty answer, as before.
  runner.answer("dig localhost MX +noall +answer", "", 9 << 8);
  EXPECT_TRUE(dns_lookup("localhost", "MX").value().empty());
}

}  // namespace
}  // namespace zt::network
