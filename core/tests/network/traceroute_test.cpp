#include "network/traceroute.h"

#include <gtest/gtest.h>

#include "command/command_runner.h"
#include "engines/probes_engine.h"
#include "network/network_fixture.h"
#include "support/fake_command_runner.h"
#include "zt_bridge/core_records.h"

namespace zt::network {
namespace {

using testing::FakeCommandRunner;
using testing::network_fixture;

TEST(TracerouteTest, ReadsHopLines) {
  const auto hops = parse_traceroute(network_fixture("traceroute.txt"));
  ASSERT_EQ(hops.size(), 6U);
  EXPECT_EQ(hops[0].hop, 1);
  EXPECT_EQ(hops[0].hostName, "router.lan");
  EXPECT_EQ(hops[0].address, "192.168.1.1");
  EXPECT_FLOAT_EQ(hops[0].rttFirst, 1.234F);
  EXPECT_FLOAT_EQ(hops[0].rttThird, 1.001F);

  EXPECT_FALSE(hops[1].address);
  EXPECT_FALSE(hops[1].hostName);
  EXPECT_EQ(hops[1].rttFirst, -1.0F);
  EXPECT_EQ(hops[1].rttThird, -1.0F);

  EXPECT_EQ(hops[2].address, "10.0.0.1") << "a bare address is no host name";
  EXPECT_FALSE(hops[2].hostName);
  EXPECT_FLOAT_EQ(hops[2].rttFirst, 5.1F);
  EXPECT_EQ(hops[2].rttSecond, -1.0F);
  EXPECT_FLOAT_EQ(hops[2].rttThird, 6.2F);

  EXPECT_EQ(hops[3].hostName, "core1.isp.net") << "the first router's name stays";
  EXPECT_EQ(hops[3].address, "203.0.113.3") << "the last address in parentheses wins";
  EXPECT_FLOAT_EQ(hops[3].rttThird, 9.7F) << "times beyond the third are dropped";

  EXPECT_EQ(hops[4].hop, 5);
  EXPECT_FALSE(hops[4].address);
  EXPECT_EQ(hops[4].rttFirst, -1.0F);
  EXPECT_EQ(hops[5].address, "2001:db8::1");
}

TEST(TracerouteTest, CleansTheTargetAndPassesItAsAnOperand) {
  EXPECT_EQ(sanitize_trace_target("exa mple.com/;x", 253), "example.comx");
  EXPECT_EQ(sanitize_trace_target("fe80::1", 253), "fe80::1");
  EXPECT_TRUE(looks_like_ip_address("999.1.1.1"));
  EXPECT_TRUE(looks_like_ip_address("ABCD::"));
  EXPECT_FALSE(looks_like_ip_address("1.2.3"));

  FakeCommandRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  EXPECT_TRUE(run_traceroute("-n.example", 30).value().empty());
  EXPECT_TRUE(run_traceroute("; /", 30).value().empty());
  EXPECT_TRUE(runner.calls.empty()) << "nothing runs for a text that is no host";
  runner.answer("traceroute -m 30 -q 3 -w 3 -- example.com", network_fixture("traceroute.txt"),
                1 << 8);
  EXPECT_EQ(run_traceroute("example.com", 30).value().size(), 6U);
  runner.answer("traceroute -m 30 -q 3 -w 3 -- unknown.example", "", 1 << 8);
  EXPECT_TRUE(run_traceroute("unknown.example", 30).value().empty());
}

TEST(TracerouteTest, AnswersTheMissingToolRatherThanNoHops) {
  FakeCommandRunner runner;  // traceroute is not installed
  const command::ScopedCommandRunner scoped(runner);
  const auto traced = run_traceroute("127.0.0.1", 30);
  ASSERT_FALSE(traced);
  EXPECT_EQ(traced.error().program, "traceroute");
}

TEST(TracerouteTest, TracesLoopbackWhenTheToolIsInstalled) {
  if (!command::resolve_program(command::Command("traceroute"))) {
    GTEST_SKIP() << "traceroute is not installed";
  }
  const auto hops = run_traceroute("127.0.0.1", 3).value();
  ASSERT_FALSE(hops.empty());
  EXPECT_EQ(hops[0].hop, 1);
  EXPECT_EQ(hops[0].address, "127.0.0.1");
}

}  // namespace
}  // namespace zt::network
