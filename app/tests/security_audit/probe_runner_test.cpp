// The production probe runner with harmless system programs: outcomes and the time limit.

#include "features/security/services/probe_runner.h"

#include <gtest/gtest.h>

#include "support/bridge_test_support.h"

namespace zt::app::security {
namespace {

using zt::app::testing::valueOf;
using namespace std::chrono_literals;

TEST(ProcessProbeRunner, ReportsHowAProbeEnded) {
  ProcessProbeRunner runner(5s);
  const ProbeResult echo =
      valueOf(runner.run(QStringLiteral("echo"), {QStringLiteral("status: active")}));
  EXPECT_TRUE(echo.usable());
  EXPECT_EQ(echo.output, QStringLiteral("status: active\n"));

  const ProbeResult refused = valueOf(runner.run(QStringLiteral("false"), {}));
  EXPECT_TRUE(refused.finished());
  EXPECT_FALSE(refused.usable());
  EXPECT_EQ(refused.exitCode, 1);

  const ProbeResult missing = valueOf(runner.run(QStringLiteral("zt-no-such-probe"), {}));
  EXPECT_EQ(missing.outcome, ProbeResult::Outcome::missing);
}

TEST(ProcessProbeRunner, StopsAProbeAtItsLimit) {
  ProcessProbeRunner runner(200ms);
  const ProbeResult hung = valueOf(runner.run(QStringLiteral("sleep"), {QStringLiteral("30")}));
  EXPECT_EQ(hung.outcome, ProbeResult::Outcome::timedOut);
  EXPECT_FALSE(hung.usable());
}

TEST(ProcessProbeRunner, LooksOnlyInTheGivenFolders) {
  ProcessProbeRunner runner(5s, {QStringLiteral("/nonexistent")});
  EXPECT_EQ(valueOf(runner.run(QStringLiteral("echo"), {})).outcome, ProbeResult::Outcome::missing);
}

}  // namespace
}  // namespace zt::app::security
