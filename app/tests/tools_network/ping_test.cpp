// The ping tool: the line parser against recorded iputils and other platforms' output,
// the statistics, a run driven through a fake process, the chart and statistics records,
// and a live ping of 127.0.0.1 where this machine lets `ping` run.
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <cmath>

#include "core/shell/services/tarvo_platform.h"
#include "features/tools/models/ping_chart.h"
#include "features/tools/models/ping_output.h"
#include "features/tools/presenters/ping_tool_view.h"
#include "features/tools/state/ping_notifier.h"
#include "network_fakes.h"
#include "support/qt_app.h"
#include "support/view_driver.h"

namespace zt::app::tools {
namespace {

using testing::english;

PingResult reply(double ms) { return PingResult{ms, false}; }
PingResult timeout() { return PingResult{std::nullopt, true}; }

TEST(PingOutput, ReadsEachKindOfLine) {
  struct Case {
    const char* line;
    std::optional<PingResult> result;
  };
  const Case cases[] = {
      {"64 bytes from 1.1.1.1: icmp_seq=0 ttl=57 time=14.123 ms", reply(14.123)},
      {"Reply from 1.1.1.1: bytes=32 time<1ms TTL=57", reply(1)},
      {"TIME=3 MS", reply(3)},
      {"time = 3 ms", std::nullopt},
      {"Request timeout for icmp_seq 7", timeout()},
      {"Request timed out.", timeout()},
      {"From 10.0.0.1 icmp_seq=1 Destination Host Unreachable", timeout()},
      {"5 packets transmitted, 0 packets received, 100% packet loss", timeout()},
      {"From 10.0.0.1: time=2 ms Destination Host Unreachable", reply(2)},
      {"min/avg/max = 1.0/2.0/3.0 ms", std::nullopt},
      // Recorded from iputils 20221126 on this distribution.
      {"PING 127.0.0.1 (127.0.0.1) 56(84) bytes of data.", std::nullopt},
      {"64 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=0.045 ms", reply(0.045)},
      {"64 bytes from localhost (::1): icmp_seq=2 ttl=64 time=0.062 ms", reply(0.062)},
      {"--- 127.0.0.1 ping statistics ---", std::nullopt},
      {"2 packets transmitted, 2 received, 0% packet loss, time 1001ms", std::nullopt},
      {"rtt min/avg/max/mdev = 0.045/0.053/0.062/0.008 ms", std::nullopt},
      {"From 192.168.1.5 icmp_seq=3 Destination Host Unreachable", timeout()},
      {"3 packets transmitted, 0 received, +3 errors, 100% packet loss, time 2030ms", timeout()},
      {"   ", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parsePingLine(QString::fromUtf8(c.line)), c.result) << c.line;
  }
}

TEST(PingOutput, StatisticsAndArguments) {
  const PingStats mixed = pingStats({reply(10), reply(20), reply(30), timeout()});
  EXPECT_EQ(mixed, (PingStats{10, 20, 30, 25, 4, 3}));
  EXPECT_EQ(pingStats({timeout(), timeout()}), (PingStats{0, 0, 0, 100, 2, 0}));
  EXPECT_EQ(pingStats({}), PingStats{});

  EXPECT_EQ(pingArguments(QStringLiteral("8.8.8.8"), 0, TarvoPlatform::macOS),
            (QStringList{"-i", "1.0", "--", "8.8.8.8"}));
  EXPECT_EQ(pingArguments(QStringLiteral("-f"), 50, TarvoPlatform::windows),
            (QStringList{"-c", "50", "-i", "1.0", "--", "-f"}));
  EXPECT_EQ(pingArguments(QStringLiteral("8.8.8.8"), 10, TarvoPlatform::linux),
            (QStringList{"-O", "-c", "10", "-i", "1.0", "--", "8.8.8.8"}));
}

TEST(PingOutput, SequenceNumbersAndTheSummary) {
  EXPECT_EQ(pingSequence(QStringLiteral("64 bytes from 1.1.1.1: icmp_seq=12 ttl=57 time=1 ms")),
            12);
  EXPECT_EQ(pingSequence(QStringLiteral("no answer yet for icmp_seq=3")), 3);
  EXPECT_EQ(pingSequence(QStringLiteral("Request timeout for icmp_seq 7")), 7);
  EXPECT_EQ(pingSequence(QStringLiteral("Request timed out.")), std::nullopt);
  EXPECT_EQ(pingTransmitted(
                QStringLiteral("10 packets transmitted, 7 received, 30% packet loss, time 9012ms")),
            10);
  EXPECT_EQ(pingTransmitted(
                QStringLiteral("5 packets transmitted, 0 packets received, 100.0% packet loss")),
            5);
  EXPECT_EQ(pingTransmitted(QStringLiteral("rtt min/avg/max/mdev = 1/2/3/0 ms")), std::nullopt);
}

// Output of iputils 20221126 run with -O, as it prints lost replies: "no answer yet" when
// the next request goes out, never for the last one, which only the summary counts.
TEST(PingOutput, EveryLostReplyCountsSoTheLossIsPingsOwn) {
  struct Case {
    const char* name;
    const char* output;
    PingStats stats;
  };
  const Case cases[] = {
      {"three of ten lost, the last among them",
       "PING 10.0.0.1 (10.0.0.1) 56(84) bytes of data.\n"
       "64 bytes from 10.0.0.1: icmp_seq=1 ttl=64 time=2.00 ms\n"
       "64 bytes from 10.0.0.1: icmp_seq=2 ttl=64 time=4.00 ms\n"
       "no answer yet for icmp_seq=3\n"
       "64 bytes from 10.0.0.1: icmp_seq=4 ttl=64 time=2.00 ms\n"
       "64 bytes from 10.0.0.1: icmp_seq=5 ttl=64 time=4.00 ms\n"
       "no answer yet for icmp_seq=6\n"
       "64 bytes from 10.0.0.1: icmp_seq=7 ttl=64 time=2.00 ms\n"
       "64 bytes from 10.0.0.1: icmp_seq=8 ttl=64 time=4.00 ms\n"
       "64 bytes from 10.0.0.1: icmp_seq=9 ttl=64 time=2.00 ms\n"
       "\n"
       "--- 10.0.0.1 ping statistics ---\n"
       "10 packets transmitted, 7 received, 30% packet loss, time 9013ms\n"
       "rtt min/avg/max/mdev = 2.000/2.857/4.000/0.990 ms\n",
       PingStats{2, 20.0 / 7, 4, 30, 10, 7}},
      {"nobody answers",
       "PING 192.0.2.1 (192.0.2.1) 56(84) bytes of data.\n"
       "no answer yet for icmp_seq=1\n"
       "no answer yet for icmp_seq=2\n"
       "no answer yet for icmp_seq=3\n"
       "no answer yet for icmp_seq=4\n"
       "\n"
       "--- 192.0.2.1 ping statistics ---\n"
       "5 packets transmitted, 0 received, 100% packet loss, time 4093ms\n",
       PingStats{0, 0, 0, 100, 5, 0}},
      {"a late reply is a reply, as ping counts it",
       "PING 10.0.0.1 (10.0.0.1) 56(84) bytes of data.\n"
       "64 bytes from 10.0.0.1: icmp_seq=1 ttl=64 time=10.0 ms\n"
       "no answer yet for icmp_seq=2\n"
       "64 bytes from 10.0.0.1: icmp_seq=2 ttl=64 time=1530 ms\n"
       "64 bytes from 10.0.0.1: icmp_seq=3 ttl=64 time=20.0 ms\n"
       "64 bytes from 10.0.0.1: icmp_seq=3 ttl=64 time=21.0 ms (DUP!)\n"
       "\n"
       "--- 10.0.0.1 ping statistics ---\n"
       "3 packets transmitted, 3 received, +1 duplicates, 0% packet loss, time 2003ms\n"
       "rtt min/avg/max/mdev = 10.000/520.000/1530.000/714.213 ms, pipe 2\n",
       PingStats{10, 520, 1530, 0, 3, 3}},
      {"an unanswered neighbour is reported twice per request and counted once",
       "PING 192.168.1.77 (192.168.1.77) 56(84) bytes of data.\n"
       "no answer yet for icmp_seq=1\n"
       "no answer yet for icmp_seq=2\n"
       "From 192.168.1.5 icmp_seq=1 Destination Host Unreachable\n"
       "From 192.168.1.5 icmp_seq=2 Destination Host Unreachable\n"
       "From 192.168.1.5 icmp_seq=3 Destination Host Unreachable\n"
       "no answer yet for icmp_seq=3\n"
       "\n"
       "--- 192.168.1.77 ping statistics ---\n"
       "4 packets transmitted, 0 received, +3 errors, 100% packet loss, time 3061ms\n",
       PingStats{0, 0, 0, 100, 4, 0}},
  };
  for (const Case& c : cases) {
    PingTally tally(PingState::kMaxResults);
    for (const QString& line : QString::fromLatin1(c.output).split(QLatin1Char('\n')))
      tally.take(line);
    const PingStats stats = pingStats(tally.results());
    EXPECT_EQ(stats.sent, c.stats.sent) << c.name;
    EXPECT_EQ(stats.received, c.stats.received) << c.name;
    EXPECT_DOUBLE_EQ(stats.lossPercent, c.stats.lossPercent) << c.name;
    EXPECT_DOUBLE_EQ(stats.minMs, c.stats.minMs) << c.name;
    EXPECT_DOUBLE_EQ(stats.avgMs, c.stats.avgMs) << c.name;
    EXPECT_DOUBLE_EQ(stats.maxMs, c.stats.maxMs) << c.name;
  }
}

class PingRun : public ::testing::Test {
 protected:
  void SetUp() override { zt::test::ensureQtApp(); }
  testing::FakeProcesses processes;
  std::unique_ptr<PingNotifier> notifier = std::make_unique<PingNotifier>(processes.factory());
  const PingState& state() const { return notifier->state(); }
};

TEST_F(PingRun, ABlankHostStartsNothingAndARunningOneIgnoresAStart) {
  notifier->startPing(QStringLiteral("   "), 0);
  EXPECT_EQ(state().error, PingError::noHost);
  EXPECT_EQ(state().errorText(english()), QStringLiteral("Please enter a host or IP address"));
  EXPECT_EQ(processes.started, 0);

  // A NUL would end the host for ping, which would ask "127.0.0.1" instead.
  notifier->startPing(QStringLiteral("127.0.0.1") + QChar(u'\0') + QStringLiteral(";id"), 0);
  EXPECT_EQ(state().error, PingError::invalidHost);
  EXPECT_EQ(state().errorText(english()), QStringLiteral("Not a host name or IP address"));
  EXPECT_EQ(processes.started, 0);

  notifier->startPing(QStringLiteral("  host.lan "), 10);
  EXPECT_TRUE(state().isRunning);
  EXPECT_FALSE(state().error);
  EXPECT_EQ(state().host, QStringLiteral("host.lan"));
  EXPECT_EQ(processes.log->program, QStringLiteral("ping"));
  EXPECT_EQ(processes.log->arguments, pingArguments(QStringLiteral("host.lan"), 10));
  notifier->startPing(QStringLiteral("other"), 0);
  EXPECT_EQ(processes.started, 1);
  EXPECT_EQ(state().host, QStringLiteral("host.lan"));
}

TEST_F(PingRun, RecentHostsKeepTheLastFiveNewestFirst) {
  for (const char* host : {"a", "b", "c", "d", "e", "f", "c"}) {
    notifier->startPing(QString::fromLatin1(host), 0);
    processes.last->end();
  }
  EXPECT_EQ(state().recentHosts, (QStringList{"c", "f", "e", "d", "b"}));
}

TEST_F(PingRun, LinesAreParsedWholeAcrossChunksAndAtTheEnd) {
  notifier->startPing(QStringLiteral("127.0.0.1"), 0);
  processes.last->out("64 bytes from 127.0.0.1: icmp_seq=1 ttl=64 ti");
  EXPECT_TRUE(state().results.isEmpty());
  processes.last->out("me=10.0 ms\n64 bytes from 127.0.0.1: icmp_seq=2 ttl=64 time=20.0 ms\n");
  processes.last->out("Request timeout for icmp_seq 3\n64 bytes: time=30 ms");
  EXPECT_EQ(state().results.size(), 3);
  processes.last->end();
  EXPECT_FALSE(state().isRunning);
  EXPECT_EQ(state().results, (QList<PingResult>{reply(10), reply(20), timeout(), reply(30)}));
  EXPECT_EQ(state().stats, (PingStats{10, 20, 30, 25, 4, 3}));
}

TEST_F(PingRun, AnUnansweredHostShowsATimeOutEverySecondAndTheLastAtTheEnd) {
  notifier->startPing(QStringLiteral("192.0.2.1"), 3);
  processes.last->out("PING 192.0.2.1 (192.0.2.1) 56(84) bytes of data.\n");
  processes.last->out("no answer yet for icmp_seq=1\n");
  EXPECT_EQ(state().results, QList<PingResult>{timeout()});
  processes.last->out("no answer yet for icmp_seq=2\n");
  EXPECT_EQ(state().stats, (PingStats{0, 0, 0, 100, 2, 0}));
  processes.last->out(
      "\n--- 192.0.2.1 ping statistics ---\n"
      "3 packets transmitted, 0 received, 100% packet loss, time 2049ms\n");
  processes.last->end();
  EXPECT_FALSE(state().isRunning);
  EXPECT_EQ(state().stats, (PingStats{0, 0, 0, 100, 3, 0}));
}

TEST_F(PingRun, ErrorLinesShowWhileRepliesGoOnAndStopAndResetKeepWhatTheySay) {
  notifier->startPing(QStringLiteral("127.0.0.1"), 0);
  processes.last->err("\n  ping: sendmsg: Network is unreachable  \n");
  processes.last->out("64 bytes from 127.0.0.1: icmp_seq=2 ttl=64 time=1.5 ms\n");
  EXPECT_EQ(state().errorText(english()), QStringLiteral("ping: sendmsg: Network is unreachable"));
  EXPECT_EQ(state().results.size(), 1);
  EXPECT_TRUE(state().isRunning);

  notifier->stopPing();
  EXPECT_TRUE(processes.log->killed);
  EXPECT_FALSE(state().isRunning);
  EXPECT_EQ(state().results.size(), 1);
  EXPECT_EQ(state().error, PingError::output);

  notifier->reset();
  EXPECT_TRUE(state().results.isEmpty());
  EXPECT_FALSE(state().error);
  EXPECT_TRUE(state().host.isEmpty());
  EXPECT_EQ(state().recentHosts, QStringList{"127.0.0.1"});
}

TEST_F(PingRun, AFailedStartGoesBackToIdleWithItsText) {
  notifier->startPing(QStringLiteral("127.0.0.1"), 0);
  processes.last->refuse(QStringLiteral("execvp: No such file or directory"));
  EXPECT_FALSE(state().isRunning);
  EXPECT_EQ(state().errorText(english()),
            QStringLiteral("Failed to start ping: execvp: No such file or directory"));
}

TEST_F(PingRun, KeepsTheNewestThousandResults) {
  notifier->startPing(QStringLiteral("127.0.0.1"), 0);
  QByteArray lines;
  for (int i = 1; i <= 1001; ++i) lines += "x time=" + QByteArray::number(i) + " ms\n";
  processes.last->out(lines);
  ASSERT_EQ(state().results.size(), 1000);
  EXPECT_EQ(state().results.first(), reply(2));
  EXPECT_EQ(state().stats.sent, 1000);
  EXPECT_EQ(state().stats.minMs, 2);
}

TEST_F(PingRun, ClosingTheToolKillsTheCommand) {
  notifier->startPing(QStringLiteral("127.0.0.1"), 0);
  notifier.reset();
  EXPECT_TRUE(processes.log->killed);
}

TEST(PingChart, ScaleLabelsAndMarkers) {
  PingChartView chart = pingChartView({reply(3.2), timeout(), reply(7.9)}, english());
  EXPECT_EQ(chart.top, 10);
  EXPECT_EQ(chart.labelTexts, (QStringList{"2.0", "4.0", "6.0", "8.0"}));
  EXPECT_EQ(chart.timeouts, (QList<QPointF>{QPointF(1, 9.5)}));
  EXPECT_EQ(chart.tooltips, (QStringList{"3.20 ms", "Timeout", "7.90 ms"}));

  chart = pingChartView({reply(40), reply(120)}, english());
  EXPECT_EQ(chart.top, 144);
  ASSERT_EQ(chart.labelValues.size(), 4);
  EXPECT_NEAR(chart.labelValues[0], 28.8, 1e-9);
  EXPECT_EQ(chart.labelTexts, (QStringList{"29", "58", "86", "115"}));

  chart = pingChartView({timeout(), timeout()}, english());
  EXPECT_EQ(chart.top, 2);
  EXPECT_TRUE(chart.replies.isEmpty());
  EXPECT_NEAR(chart.timeouts[0].y(), 1.9, 1e-9);
  EXPECT_EQ(chart.labelTexts, QStringList{"1.0"});
}

TEST(PingChart, ShowsTheNewestFiftyAndCountsAll) {
  PingState state;
  for (int i = 1; i <= 120; ++i) state.results.append(reply(i));
  const PingToolView view = pingToolView(state, 0, english());
  EXPECT_EQ(view.pingCount, QStringLiteral("120 pings"));
  ASSERT_EQ(view.chart.replies.size(), 50);
  EXPECT_EQ(view.chart.replies.first(), QPointF(0, 71));
  EXPECT_EQ(view.chart.replies.last(), QPointF(49, 120));
}

TEST(PingChart, StatisticsFigures) {
  auto values = [](const PingStats& stats) {
    QStringList figures;
    for (const PingStatItem& item : pingStatItems(stats, english())) figures << item.value;
    return figures;
  };
  EXPECT_EQ(values(PingStats{}), (QStringList{"--", "--", "--", "--", "0", "0"}));
  EXPECT_EQ(values(pingStats({timeout(), timeout()})),
            (QStringList{"--", "--", "--", "100.0%", "2", "0"}));
  EXPECT_EQ(pingStatItems(pingStats({timeout()}), english())[3].tone, QStringLiteral("critical"));
  EXPECT_EQ(values(pingStats({reply(1.24), reply(2)})),
            (QStringList{"1.2 ms", "1.6 ms", "2.0 ms", "0.0%", "2", "2"}));
}

TEST(PingView, PlaceholderAndCountChips) {
  PingState state;
  PingToolView view = pingToolView(state, 50, english());
  EXPECT_FALSE(view.hasChart);
  EXPECT_EQ(view.placeholder, QStringLiteral("Enter a host and press Start"));
  EXPECT_EQ(view.startStopLabel, QStringLiteral("Start"));
  ASSERT_EQ(view.counts.size(), 4);
  EXPECT_EQ(view.counts[0].label, QStringLiteral("Infinite"));
  EXPECT_TRUE(view.counts[2].selected);
  state.isRunning = true;
  view = pingToolView(state, 50, english());
  EXPECT_EQ(view.placeholder, QStringLiteral("Waiting for first reply..."));
  EXPECT_EQ(view.startStopLabel, QStringLiteral("Stop"));
}

// The system's own ping against loopback: two replies, or a skip where the sandbox does not
// let ping open its socket.
TEST(PingLive, PingsLoopback) {
  zt::test::ensureQtApp();
  if (QStandardPaths::findExecutable(QStringLiteral("ping")).isEmpty()) {
    GTEST_SKIP() << "ping is not installed here";
  }
  PingNotifier notifier(qtStreamedProcesses());
  notifier.startPing(QStringLiteral("127.0.0.1"), 2);
  ASSERT_TRUE(zt::test::pumpUntil([&] { return !notifier.state().isRunning; }));
  const PingState& state = notifier.state();
  if (state.results.isEmpty() && state.error) {
    GTEST_SKIP() << "ping may not run here: "
                 << state.errorText(english()).value_or(QString()).toStdString();
  }
  EXPECT_EQ(state.stats.sent, 2);
  EXPECT_EQ(state.stats.received, 2);
  EXPECT_GT(state.stats.maxMs, 0);
}

}  // namespace
}  // namespace zt::app::tools
