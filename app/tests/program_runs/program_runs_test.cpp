// Every way the App starts a program, with a tool that hangs with a child: stopped at its
// limit with its whole process group, the failure naming the tool, nothing left once the App
// closes; and a launcher of what the user opened, whose application outlives all of that.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>

#include "features/security/services/probe_runner.h"
#include "features/tools/services/streamed_process.h"
#include "l10n/app_localizations.h"
#include "services/privileged_launch.h"
#include "services/process_group.h"
#include "shared/utils/privileged_runner.h"
#include "shared/utils/program_runner.h"
#include "support/bridge_test_support.h"
#include "support/qt_app.h"

namespace zt::app {
namespace {

using std::chrono::milliseconds;

// A tool that hangs with a child: it writes its pid (its group's, as it leads one) and
// waits on one sleep while another runs beside it.
class HungTool {
 public:
  explicit HungTool(const QString& name, const QByteArray& body = "sleep 1000 & sleep 1000\n") {
    path_ = dir_.filePath(name);
    QFile script(path_);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho $$ > \"$0.pid\"\n" + body);
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QString path() const { return path_; }
  QString folder() const { return dir_.path(); }
  qint64 pid() const {
    QFile file(path_ + QStringLiteral(".pid"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
  }

 private:
  QTemporaryDir dir_;
  QString path_;
};

// The live members of a process group, or of a session, from /proc.
QList<qint64> members(qint64 id, int field) {
  QList<qint64> found;
  for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    QFile stat(QStringLiteral("/proc/") + name + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > field && fields.at(0) != "Z" && fields.at(field).toLongLong() == id) {
      found.append(name.toLongLong());
    }
  }
  return found;
}
QList<qint64> groupMembers(qint64 group) { return members(group, 2); }
QList<qint64> sessionMembers(qint64 session) { return members(session, 3); }

// The session a live process runs in; 0 when it is gone.
qint64 sessionOf(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  const QByteArray text = stat.readAll();
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  return fields.size() > 3 && fields.at(0) != "Z" ? fields.at(3).toLongLong() : 0;
}

bool goneSoon(qint64 group) {
  return testing::spinUntil([&] { return groupMembers(group).isEmpty(); });
}

class ProgramRuns : public ::testing::Test {
 protected:
  void SetUp() override { zt::test::ensureQtApp(); }
  const kit::ScopedDeadlineCap shortWaits{milliseconds(400)};
  std::unique_ptr<AppLocalizations> en = lookupAppLocalizations(QStringLiteral("en"));
};

// What one way of starting a program tells of a tool stopped at its limit.
struct Ended {
  bool timedOut = false;
  QString failure;  // the text the page shows, when the way has one
};

struct Case {
  const char* name;
  int limitMs;  // the limit the way gives, which its failure tells
  std::function<Ended(const QString& tool, const AppLocalizations& l10n)> run;
};

std::vector<Case> ways() {
  return {
      {"a program run to its end", 20000,
       [](const QString& tool, const AppLocalizations& l10n) {
         ProcessProgramRunner runner;
         const ProgramOutcome outcome = testing::valueOf(runner.execute(tool, {}, 20000));
         return Ended{outcome.timedOut, timedOutText(outcome, l10n)};
       }},
      {"a program with the runner's own limit", ProcessProgramRunner::kDefaultTimeLimitMs,
       [](const QString& tool, const AppLocalizations& l10n) {
         ProcessProgramRunner runner;
         const ProgramOutcome outcome = testing::valueOf(runner.execute(tool, {}));
         return Ended{outcome.timedOut, timedOutText(outcome, l10n)};
       }},
      {"a read that answers only its output", ProcessProgramRunner::kDefaultTimeLimitMs,
       [](const QString& tool, const AppLocalizations&) {
         ProcessProgramRunner runner;
         const std::optional<QString> output = testing::valueOf(runner.run(tool, {}));
         return Ended{!output.has_value(), QString()};
       }},
      {"a security probe", 30000,
       [](const QString& tool, const AppLocalizations&) {
         security::ProcessProbeRunner probes(milliseconds(30000), {QFileInfo(tool).absolutePath()});
         const security::ProbeResult result =
             testing::valueOf(probes.run(QFileInfo(tool).fileName(), {}));
         return Ended{result.outcome == security::ProbeResult::Outcome::timedOut, QString()};
       }},
      {"a command as the administrator", LinuxPrivilegedRunner::kTimeLimitMs,
       [](const QString& tool, const AppLocalizations&) {
         const kit::ScopedRootState asRoot(true);  // run directly: no prompt, nothing real
         LinuxPrivilegedRunner privileged(std::make_shared<ProcessProgramRunner>(), QString());
         const PrivilegedResult result = testing::valueOf(privileged.run(tool, {}));
         const bool failed = result.outcome == PrivilegedResult::Outcome::failed;
         return Ended{failed, failed ? result.detail : QString()};
       }},
      {"a tool that reports as it goes", ProgramStream::kLongestRunMs,
       [](const QString& tool, const AppLocalizations&) {
         ProgramStream stream;
         QSignalSpy ended(&stream, &ProgramStream::ended);
         stream.start(tool, {});
         EXPECT_TRUE(testing::spinUntil([&] { return ended.count() > 0; }));
         return Ended{stream.timedOut(), QString()};
       }},
  };
}

TEST_F(ProgramRuns, EveryWayStopsAHangingToolWithItsWholeGroupAndNamesIt) {
  for (const Case& c : ways()) {
    SCOPED_TRACE(c.name);
    HungTool tool(QStringLiteral("smartctl"));
    const Ended ended = c.run(tool.path(), *en);
    const qint64 group = tool.pid();
    ASSERT_GT(group, 0) << "the tool never ran";
    EXPECT_TRUE(ended.timedOut);
    if (!ended.failure.isEmpty()) {
      EXPECT_EQ(ended.failure, QStringLiteral("smartctl gave no answer within %1 seconds and "
                                              "was stopped")
                                   .arg(c.limitMs / 1000));
    }
    EXPECT_TRUE(goneSoon(group)) << "something of the tool's process group lives on";
  }
}

TEST_F(ProgramRuns, AToolThatEndsLeavingAChildBehindLeavesNothing) {
  HungTool tool(QStringLiteral("lsof"), "sleep 1000 >/dev/null 2>&1 &\necho listed\n");
  ProcessProgramRunner runner;
  const ProgramOutcome outcome = testing::valueOf(runner.execute(tool.path(), {}, 20000));
  EXPECT_TRUE(outcome.succeeded());
  EXPECT_EQ(outcome.output, "listed\n");
  EXPECT_TRUE(goneSoon(tool.pid()));
}

TEST_F(ProgramRuns, StoppingAStreamEndsItsGroupAtOnce) {
  HungTool tool(QStringLiteral("ping"));
  tools::QtStreamedProcess ping;
  ping.start(tool.path(), {});
  ASSERT_TRUE(testing::spinUntil([&] { return tool.pid() > 0; }));
  ping.kill();
  EXPECT_TRUE(goneSoon(tool.pid()));
}

// gio, gtk-launch and xdg-open hand what they start to a session of its own: a launcher that
// hangs is stopped at its limit, alone, and what it started runs on.
TEST_F(ProgramRuns, ALauncherIsStoppedAloneAndWhatItStartedRunsOn) {
  HungTool tool(QStringLiteral("gio"), "sleep 1000 &\necho $! > \"$0.child\"\nwait\n");
  ProcessProgramRunner runner;
  const ProgramOutcome outcome = testing::valueOf(runner.launch(tool.path(), {}, 15000));
  EXPECT_TRUE(outcome.timedOut);
  EXPECT_EQ(timedOutText(outcome, *en), "gio gave no answer within 15 seconds and was stopped");
  const qint64 session = tool.pid();
  QFile childFile(tool.path() + QStringLiteral(".child"));
  ASSERT_TRUE(childFile.open(QIODevice::ReadOnly));
  const qint64 child = childFile.readAll().trimmed().toLongLong();
  ASSERT_GT(child, 0);
  EXPECT_EQ(sessionMembers(session), QList<qint64>{child}) << "the application runs on";
  EXPECT_NE(sessionMembers(session).value(0), 0);
  ::kill(static_cast<pid_t>(child), SIGKILL);  // the test's own clean-up
}

// Last in this file: once the App closed, every later start is ended at once.
TEST_F(ProgramRuns, ZClosingTheAppEndsEveryRunningGroupButNotWhatTheUserOpened) {
  const kit::ScopedDeadlineCap noCap(milliseconds(0));
  HungTool dig(QStringLiteral("dig"));
  HungTool ping(QStringLiteral("ping"));
  HungTool launched(QStringLiteral("app"), "sleep 1000\n");
  ProcessProgramRunner runner;
  QFuture<ProgramOutcome> digging = runner.execute(dig.path(), {}, 600000);
  ProgramStream pinging;
  pinging.start(ping.path(), {});
  ASSERT_TRUE(kit::startOwnSession(launched.path(), {}));
  ASSERT_TRUE(testing::spinUntil([&] { return dig.pid() > 0 && ping.pid() > 0; }));
  ASSERT_TRUE(testing::spinUntil([&] { return launched.pid() > 0; }));
  const qint64 ownSession = sessionOf(launched.pid());
  EXPECT_NE(ownSession, sessionOf(QCoreApplication::applicationPid()));
  kit::endAllProcessGroups();
  EXPECT_TRUE(goneSoon(dig.pid()));
  EXPECT_TRUE(goneSoon(ping.pid()));
  EXPECT_TRUE(testing::settle(digging));
  EXPECT_EQ(sessionOf(launched.pid()), ownSession) << "what the user opened runs on";
  if (ownSession > 0) ::kill(static_cast<pid_t>(-ownSession), SIGKILL);  // the test's clean-up
}

}  // namespace
}  // namespace zt::app
