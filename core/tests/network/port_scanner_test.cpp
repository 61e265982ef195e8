#include "network/port_scanner.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engines/probes_engine.h"
#include "helpers/unique_fd.h"
#include "network/connections.h"
#include "network/network_fixture.h"
#include "support/fake_command_runner.h"
#include "zt_bridge/core_records.h"

namespace zt::network {
namespace {

using testing::FakeCommandRunner;
using testing::network_fixture;

// A TCP listener on a loopback address, on `wanted` or on a port the system chooses.
struct Listener {
  helpers::UniqueFd socket;
  std::uint16_t port = 0;

  explicit Listener(const char* address, std::uint16_t wanted = 0)
      : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(wanted);
    inet_pton(AF_INET, address, &local.sin_addr);
    if (::bind(socket.get(), reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::listen(socket.get(), 16) != 0) {
      ADD_FAILURE() << "cannot listen on " << address;
      return;
    }
    socklen_t length = sizeof local;
    ::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&local), &length);
    port = ntohs(local.sin_port);
  }
};

// A TCP listener on ::1, on a port the system chooses; port 0 where this machine has no
// IPv6 loopback.
struct Ipv6Listener {
  helpers::UniqueFd socket{::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  std::uint16_t port = 0;

  // On `wanted`, or on a port the system chooses.
  explicit Ipv6Listener(std::uint16_t wanted = 0) {
    sockaddr_in6 local{};
    local.sin6_family = AF_INET6;
    local.sin6_addr = in6addr_loopback;
    local.sin6_port = htons(wanted);
    if (!socket.valid() ||
        ::bind(socket.get(), reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::listen(socket.get(), 4) != 0) {
      return;
    }
    socklen_t length = sizeof local;
    ::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&local), &length);
    port = ntohs(local.sin6_port);
  }
};

std::vector<std::uint16_t> range_around(std::uint16_t port, int before, int after) {
  std::vector<std::uint16_t> ports;
  for (int p = std::max(1, port - before); p <= std::min(65535, port + after); ++p) {
    ports.push_back(static_cast<std::uint16_t>(p));
  }
  return ports;
}

TEST(PortScannerTest, FindsExactlyTheOneListenerOfALoopbackRange) {
  // An address of its own in 127/8, so listeners of other programs on 127.0.0.1 stay out.
  Listener listener("127.31.41.59");
  ASSERT_NE(listener.port, 0);
  const auto ports = range_around(listener.port, 10, 10);
  const auto result = scan_ports("127.31.41.59", ports, 500, 4);
  ASSERT_EQ(result.scannedCount, ports.size());
  EXPECT_EQ(result.openCount, 1U);
  for (const auto& entry : result.results) {
    if (entry.port == listener.port) {
      EXPECT_EQ(entry.state, 0) << entry.port;
    } else {
      EXPECT_EQ(entry.state, 1) << "refused means closed: " << entry.port;
    }
    EXPECT_FALSE(entry.process) << "127.31.41.59 is not a local target by name";
    EXPECT_FALSE(entry.pid);
  }
}

TEST(PortScannerTest, NamesTheListeningProcessOfALocalTarget) {
  Listener listener("127.0.0.1");
  ASSERT_NE(listener.port, 0);
  FakeCommandRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  const auto port = std::to_string(listener.port);
  runner.answer("lsof -i :" + port + " -t -sTCP:LISTEN", "4321\n9999\n");
  runner.answer("ps -p 4321 -o comm=", "/usr/local/bin/my-server\n");
  const auto result = scan_ports("127.0.0.1", {listener.port, listener.port}, 500, 0);
  ASSERT_EQ(result.results.size(), 2U) << "a port listed twice is probed twice";
  for (const auto& entry : result.results) {
    EXPECT_EQ(entry.state, 0);
    EXPECT_EQ(entry.process, "my-server");
    EXPECT_EQ(entry.pid, 4321U);
  }
  runner.answers.erase("ps -p 4321 -o comm=");
  const auto pidOnly = scan_ports("127.0.0.1", {listener.port}, 500, 1);
  EXPECT_FALSE(pidOnly.results[0].process);
  EXPECT_EQ(pidOnly.results[0].pid, 4321U);
  runner.answer("lsof -i :" + port + " -t -sTCP:LISTEN", "abc\n");
  EXPECT_FALSE(scan_ports("127.0.0.1", {listener.port}, 500, 1).results[0].pid);
}

// Without lsof the owner comes from ss's listing, an IPv6 listener's included; a UDP socket
// on the same port is no TCP listener.
TEST(PortScannerTest, WithoutLsofTheOwnerComesFromSs) {
  FakeCommandRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  const auto neither = listening_port_owner(8443);
  EXPECT_FALSE(neither.pid) << "neither tool: no owner";
  EXPECT_EQ(neither.missingTool, "lsof") << "and the tool to install is named";
  runner.answer("ss -t -u -l -n -p", network_fixture("ss_listeners.txt"));
  struct Case {
    std::uint16_t port;
    std::optional<std::string> name;
    std::optional<std::uint32_t> pid;
  };
  for (const auto& c : std::vector<Case>{{8443, "python3", 7391U},
                                         {631, "cupsd", 900U},
                                         {22, std::nullopt, std::nullopt},  // not ours
                                         {9, std::nullopt, std::nullopt}}) {
    const auto owner = listening_port_owner(c.port);
    EXPECT_EQ(owner.processName, c.name) << c.port;
    EXPECT_EQ(owner.pid, c.pid) << c.port;
    EXPECT_FALSE(owner.missingTool) << c.port;
  }
  for (const auto& call : runner.calls) EXPECT_NE(call.program, "ps") << "ss names the process";
}

TEST(PortScannerTest, OwnerLookupWithTheRealToolsFindsThisProcess) {
  if (!command::resolve_program(command::Command("lsof")) ||
      !command::resolve_program(command::Command("ps"))) {
    GTEST_SKIP() << "lsof or ps is not installed";
  }
  Listener listener("127.0.0.1");
  const auto owner = listening_port_owner(listener.port);
  ASSERT_TRUE(owner.pid);
  EXPECT_EQ(*owner.pid, static_cast<std::uint32_t>(getpid()));
  EXPECT_TRUE(owner.processName);
}

TEST(PortScannerTest, TheRealSsListingNamesThisProcessOnItsIpv6Listener) {
  if (!command::resolve_program(command::Command("ss"))) GTEST_SKIP() << "ss is not installed";
  const Ipv6Listener listener;
  if (listener.port == 0) GTEST_SKIP() << "no IPv6 loopback here";
  const auto listeners = read_ss_listeners();
  ASSERT_TRUE(listeners);
  const auto& sockets = listeners.value();
  const auto mine = std::find_if(sockets.begin(), sockets.end(), [&](const auto& s) {
    return s.localPort == listener.port && s.protocol == "TCP";
  });
  ASSERT_NE(mine, sockets.end());
  EXPECT_EQ(mine->localAddress, "::1");
  EXPECT_EQ(mine->state, "LISTEN");
  EXPECT_EQ(mine->pid, static_cast<std::uint32_t>(getpid()));
}

TEST(PortScannerTest, SortsByPortAndNamesWellKnownServices) {
  const auto services = well_known_port_services();
  EXPECT_EQ(services.size(), 67U);
  EXPECT_EQ(services.at(22), "SSH");
  EXPECT_EQ(services.at(27018), "MongoDB");

  const auto empty = scan_ports("127.0.0.1", {}, 100, 100);
  EXPECT_TRUE(empty.results.empty());
  EXPECT_EQ(empty.openCount, 0U);
  EXPECT_EQ(empty.scannedCount, 0U);

  // Nothing listens on 127.31.41.60: every port is refused, the table still names them.
  const auto result = scan_ports("127.31.41.60", {443, 22, 1, 22}, 300, 2);
  ASSERT_EQ(result.results.size(), 4U);
  EXPECT_EQ(result.results[0].port, 1);
  EXPECT_FALSE(result.results[0].service);
  EXPECT_EQ(result.results[1].port, 22);
  EXPECT_EQ(result.results[2].port, 22);
  EXPECT_EQ(result.results[2].service, "SSH");
  EXPECT_EQ(result.results[3].service, "HTTPS");
  EXPECT_EQ(result.results[3].state, 1);
}

TEST(PortScannerTest, UnresolvableTargetsAreFiltered) {
  const auto result = scan_ports("[no address]", {80, 8080}, 100, 10);
  ASSERT_EQ(result.results.size(), 2U);
  for (const auto& entry : result.results) EXPECT_EQ(entry.state, 2);
  EXPECT_EQ(result.results[0].service, "HTTP");
}

TEST(PortScannerTest, AcceptsBracketedAndBareIpv6Loopback) {
  const auto bare = scan_ports("::1", {1}, 300, 1);
  const auto bracketed = scan_ports("[::1]", {1}, 300, 1);
  ASSERT_EQ(bare.results.size(), 1U);
  ASSERT_EQ(bracketed.results.size(), 1U);
  EXPECT_EQ(bare.results[0].state, bracketed.results[0].state);
}

TEST(PortScannerTest, RecognisesLocalTargetsByNameOrAddress) {
  for (const char* local : {"localhost", "LocalHost", "127.0.0.1", "0.0.0.0", "::1", "[::1]",
                            "0:0:0:0:0:0:0:1", "0000::0001", "::ffff:127.0.0.1"}) {
    EXPECT_TRUE(is_localhost_target(local)) << local;
  }
  for (const char* other : {"127.0.0.2", "localhost ", " ::1", "::2", "[::1]:80", "fe80::1", ""}) {
    EXPECT_FALSE(is_localhost_target(other)) << other;
  }
}

// An IPv6 listener of this process, scanned by an address spelt out in full: its owner is
// named as for "localhost".
TEST(PortScannerTest, NamesTheOwnerOfAnIpv6ListenerWrittenInFull) {
  const Ipv6Listener listener;
  if (listener.port == 0) GTEST_SKIP() << "no IPv6 loopback here";
  const std::uint16_t port = listener.port;
  FakeCommandRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  runner.answer("ss -t -u -l -n -p",
                "Netid State Recv-Q Send-Q Local Address:Port Peer Address:Port Process\n"
                "tcp LISTEN 0 4 [::1]:" +
                    std::to_string(port) + " [::]:* users:((\"zt-test\",pid=4242,fd=3))\n");
  const auto result = scan_ports("0:0:0:0:0:0:0:1", {port}, 500, 1);
  ASSERT_EQ(result.results.size(), 1U);
  EXPECT_EQ(result.results[0].state, 0);
  EXPECT_EQ(result.results[0].process, "zt-test");
  EXPECT_EQ(result.results[0].pid, 4242U);
}

std::vector<std::string> texts(const std::vector<ScanAddress>& addresses) {
  std::vector<std::string> out;
  for (const auto& address : addresses) out.push_back(address.text);
  return out;
}

ScanAddress numeric(const char* text) {
  const auto found = scan_target_addresses(text);
  EXPECT_EQ(found.size(), 1U) << text;
  return found.empty() ? ScanAddress{} : found.front();
}

TEST(PortScannerTest, ATargetStandsForEveryAddressOfItsName) {
  using Texts = std::vector<std::string>;
  struct Case {
    const char* target;
    Texts addresses;
  };
  for (const auto& c : std::vector<Case>{{"127.0.0.1", Texts{"127.0.0.1"}},
                                         {"::1", Texts{"::1"}},
                                         {"[::1]", Texts{"::1"}},
                                         {"0:0:0:0:0:0:0:1", Texts{"::1"}},
                                         {"[no address]", Texts{}}}) {
    EXPECT_EQ(texts(scan_target_addresses(c.target)), c.addresses) << c.target;
  }
  // localhost is both loopback addresses, each once, whether or not the hosts file lists
  // the IPv6 one.
  for (const char* name : {"localhost", "LocalHost"}) {
    auto found = texts(scan_target_addresses(name));
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (Texts{"127.0.0.1", "::1"})) << name;
  }
}

TEST(PortScannerTest, APortIsOpenWhereAnyAddressAcceptsAndClosedWhereAnyRefuses) {
  using enum PortState;
  struct Case {
    std::vector<PortState> perAddress;
    PortState state;
  };
  for (const auto& c : std::vector<Case>{{{Closed, Open}, Open},
                                         {{Filtered, Open, Closed}, Open},
                                         {{Filtered, Closed}, Closed},
                                         {{Filtered, Filtered}, Filtered},
                                         {{}, Filtered}}) {
    EXPECT_EQ(combined_port_state(c.perAddress), c.state);
  }
}

// Two addresses of one name, on one port: the result names each address that accepted.
TEST(PortScannerTest, SaysWhichAddressesAnswered) {
  const Ipv6Listener v6;
  if (v6.port == 0) GTEST_SKIP() << "no IPv6 loopback here";
  const Listener v4("127.31.41.61", v6.port);
  ASSERT_EQ(v4.port, v6.port);
  const ScanAddress silent = numeric("127.31.41.62");  // nothing listens there: refused
  struct Case {
    std::vector<ScanAddress> addresses;
    std::uint8_t state;
    std::vector<std::string> answered;
  };
  const std::vector<Case> cases{
      {{silent, numeric("::1")}, 0, {"::1"}},
      {{numeric("127.31.41.61"), numeric("::1")}, 0, {"127.31.41.61", "::1"}},
      {{silent}, 1, {}},
  };
  for (const auto& c : cases) {
    const auto result = scan_addresses(c.addresses, false, {v6.port}, 2000, 4);
    ASSERT_EQ(result.results.size(), 1U);
    EXPECT_EQ(result.results[0].state, c.state) << c.addresses.size();
    EXPECT_EQ(result.results[0].addresses, c.answered);
    EXPECT_EQ(result.openCount, c.state == 0 ? 1U : 0U);
  }
}

// A service on ::1 alone, scanned by the default target: open on ::1. Without lsof and ss the
// result names the tool that would have named its process.
TEST(PortScannerTest, FindsAServiceOnTheIpv6LoopbackOfLocalhost) {
  const Ipv6Listener listener;
  if (listener.port == 0) GTEST_SKIP() << "no IPv6 loopback here";
  FakeCommandRunner runner;  // neither lsof nor ss
  const command::ScopedCommandRunner scoped(runner);
  const auto result = scan_ports("localhost", {listener.port}, 2000, 100);
  ASSERT_EQ(result.results.size(), 1U);
  const auto& entry = result.results[0];
  EXPECT_EQ(entry.state, 0);
  EXPECT_EQ(entry.addresses, std::vector<std::string>{"::1"});
  EXPECT_FALSE(entry.process);
  EXPECT_EQ(result.missingTool, "lsof");

  runner.answer("lsof -i :" + std::to_string(listener.port) + " -t -sTCP:LISTEN", "4321\n");
  runner.answer("ps -p 4321 -o comm=", "server\n");
  const auto named = scan_ports("localhost", {listener.port}, 2000, 100);
  EXPECT_EQ(named.results[0].process, "server");
  EXPECT_FALSE(named.missingTool);
}

}  // namespace
}  // namespace zt::network
