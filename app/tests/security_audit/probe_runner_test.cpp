// The production probe runner with harmless system programs: outcomes and the time limit.

#include "features/security/services/probe_runner.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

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

// Running, not a zombie left for its parent to reap.
bool processRunning(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray line = stat.readAll();
  const qsizetype close = line.lastIndexOf(')');
  return close > 0 && close + 2 < line.size() && line.at(close + 2) != 'Z' &&
         line.at(close + 2) != 'X';
}

TEST(ProcessProbeRunner, AProbePastItsLimitIsEndedWithWhatItStarted) {
  QTemporaryDir folder;
  const QString pidFile = folder.filePath(QStringLiteral("child.pid"));
  QFile probe(folder.filePath(QStringLiteral("hung-probe")));
  ASSERT_TRUE(probe.open(QIODevice::WriteOnly));
  probe.write("#!/bin/sh\nsleep 60 &\necho $! > \"$1\"\nsleep 60\n");
  probe.close();
  probe.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  // The limit leaves a loaded machine time to start the script and write the pid.
  ProcessProbeRunner runner(1500ms, {folder.path()});
  const ProbeResult hung = valueOf(runner.run(QStringLiteral("hung-probe"), {pidFile}));
  EXPECT_EQ(hung.outcome, ProbeResult::Outcome::timedOut);
  QFile written(pidFile);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const qint64 child = written.readAll().trimmed().toLongLong();
  ASSERT_GT(child, 0);
  for (int i = 0; i < 100 && processRunning(child); ++i) QThread::msleep(10);
  EXPECT_FALSE(processRunning(child));
}

TEST(ProcessProbeRunner, LooksOnlyInTheGivenFolders) {
  ProcessProbeRunner runner(5s, {QStringLiteral("/nonexistent")});
  EXPECT_EQ(valueOf(runner.run(QStringLiteral("echo"), {})).outcome, ProbeResult::Outcome::missing);
}

}  // namespace
}  // namespace zt::app::security
