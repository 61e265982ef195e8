#include <gtest/gtest.h>

#include "support/fake_command_runner.h"
#include "zt_bridge/operation_handlers.h"

namespace zt::operations {
namespace {

TEST(NetworkOperationsTest, PassTheirArgumentsToTheProbes) {
  testing::FakeCommandRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  runner.answer("dig example.com A +noall +answer", "example.com. 60 IN A 93.184.216.34\n");
  const auto records = dns_lookup("example.com", "a");
  ASSERT_TRUE(records.is_success());
  ASSERT_EQ(records.value().size(), 1U);
  EXPECT_EQ(records.value()[0].value, "93.184.216.34");
  EXPECT_TRUE(dns_lookup("-h", "A").value().empty());
  const auto noDig = dns_lookup("example.com", "MX");
  ASSERT_FALSE(noDig.is_success()) << "the missing tool is the error reply";
  EXPECT_EQ(noDig.error().program, "dig");

  runner.answer("traceroute -m 7 -q 3 -w 3 -- 127.0.0.1",
                " 1  localhost (127.0.0.1)  0.05 ms  0.02 ms  0.02 ms\n");
  const auto hops = run_traceroute("127.0.0.1", 7);
  ASSERT_EQ(hops.value().size(), 1U);
  EXPECT_EQ(hops.value()[0].address, "127.0.0.1");
  EXPECT_EQ(run_traceroute("127.0.0.2", 7).error().program, "traceroute");

  EXPECT_EQ(get_active_connections().error().program, "lsof") << "neither lsof nor ss";
  EXPECT_FALSE(get_wifi_info());
  EXPECT_TRUE(scan_nearby_networks().empty());
  static_cast<void>(get_dns_config());
}

TEST(NetworkOperationsTest, ScansPortsOnTheBlockingPool) {
  const auto result = scan_ports("127.31.41.61", {1, 2}, 200, 0);
  EXPECT_EQ(result.scannedCount, 2U);
  EXPECT_EQ(result.openCount, 0U);
}

}  // namespace
}  // namespace zt::operations
