// Every tool the host starts, hanging with a child: stopped at its deadline with everything it
// started, the failure naming it, and nothing of it left when the host closes.
#include <gtest/gtest.h>

#include <QVariantMap>
#include <functional>
#include <thread>

#include "background_apps/window_list.h"
#include "disks/lsblk_disks.h"
#include "maintenance/linux_maintenance_actions.h"
#include "platform/command_runner.h"
#include "platform/privileged_runner.h"
#include "platform/tool_deadlines.h"
#include "services/privileged_launch.h"
#include "services/process_group.h"
#include "support/host_test_support.h"
#include "support/hung_tool.h"
#include "wifi/nmcli_wifi_source.h"
#include "wifi/wifi_source.h"

namespace zt::host {
namespace {

using std::chrono::seconds;

struct CountingClipboard final : Clipboard {
  void clear() override {}
};

// What one place answers when its tool hangs: a result map, or only whether it gave anything.
struct Answer {
  std::optional<QVariantMap> result;
  bool gaveSomething = false;
};

using Place = std::function<Answer(const QString& tool, CommandRunner& runner)>;

Answer ofMap(const QVariantMap& map) { return {map, true}; }

Answer maintenance(const QString& actionId, const QString& tool, CommandRunner& runner,
                   const std::function<void(LinuxMaintenanceTools&)>& point) {
  LinuxMaintenanceTools tools;
  tools.resolvedSocket = QStringLiteral("/");  // present: the resolver is running
  tools.aptGet.clear();
  tools.dnf.clear();
  tools.zypper.clear();
  tools.pacman.clear();
  point(tools);
  (void)tool;
  PrivilegedRunner privileged(runner, QString());
  CountingClipboard clipboard;
  LinuxMaintenanceActions actions(runner, privileged, clipboard, tools);
  return ofMap(actions.run(actionId));
}

struct Case {
  const char* name;
  const char* tool;
  seconds deadline;
  Place place;
};

std::vector<Case> places() {
  return {
      {"disk list", "lsblk", deadline::kLsblk,
       [](const QString& tool, CommandRunner& runner) {
         LinuxDiskSource disks(runner, tool, QString());
         return ofMap(disks.readDisks().failure);
       }},
      {"mount", "udisksctl", deadline::kUdisksctl,
       [](const QString& tool, CommandRunner& runner) {
         LinuxDiskSource disks(runner, QString(), tool);
         return ofMap(disks.mount(QStringLiteral("/dev/sdz1")));
       }},
      {"unmount", "udisksctl", deadline::kUdisksctl,
       [](const QString& tool, CommandRunner& runner) {
         LinuxDiskSource disks(runner, QString(), tool);
         return ofMap(disks.unmount(QStringLiteral("/dev/sdz1")));
       }},
      {"Wi-Fi networks", "nmcli", deadline::kNmcli,
       [](const QString& tool, CommandRunner& runner) {
         NmcliWifiSource wifi(runner, tool, QStringLiteral("/nonexistent"), QString());
         const bool listed = scanNetworks(wifi).size() > 0;
         return Answer{wifi.lastTimeout(), listed};
       }},
      {"windows", "xprop", deadline::kXprop,
       [](const QString& tool, CommandRunner& runner) {
         QProcessEnvironment x11;
         x11.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99"));
         X11WindowList windows(runner, x11, tool, QString());
         return Answer{std::nullopt, windows.windows().has_value()};
       }},
      {"raise a window", "wmctrl", deadline::kWmctrl,
       [](const QString& tool, CommandRunner& runner) {
         X11WindowList windows(runner, QProcessEnvironment(), QString(), tool);
         return Answer{std::nullopt, windows.activate(QStringLiteral("0x1"))};
       }},
      {"flush DNS", "resolvectl", deadline::kResolvectl,
       [](const QString& tool, CommandRunner& runner) {
         return maintenance(QStringLiteral("flush_dns"), tool, runner,
                            [&](LinuxMaintenanceTools& t) { t.resolvectl = tool; });
       }},
      {"drop caches", "sysctl", deadline::kSysctl,
       [](const QString& tool, CommandRunner& runner) {
         return maintenance(QStringLiteral("drop_caches"), tool, runner,
                            [&](LinuxMaintenanceTools& t) { t.sysctl = tool; });
       }},
      {"flush ARP", "ip", deadline::kIp,
       [](const QString& tool, CommandRunner& runner) {
         return maintenance(QStringLiteral("flush_arp"), tool, runner,
                            [&](LinuxMaintenanceTools& t) { t.ip = tool; });
       }},
      {"journal", "journalctl", deadline::kJournalctl,
       [](const QString& tool, CommandRunner& runner) {
         return maintenance(QStringLiteral("clear_journal_logs"), tool, runner,
                            [&](LinuxMaintenanceTools& t) { t.journalctl = tool; });
       }},
      {"TRIM", "fstrim", deadline::kFstrim,
       [](const QString& tool, CommandRunner& runner) {
         return maintenance(QStringLiteral("trim_ssd"), tool, runner,
                            [&](LinuxMaintenanceTools& t) { t.fstrim = tool; });
       }},
      {"font cache", "fc-cache", deadline::kFcCache,
       [](const QString& tool, CommandRunner& runner) {
         return maintenance(QStringLiteral("clear_font_cache"), tool, runner,
                            [&](LinuxMaintenanceTools& t) { t.fcCache = tool; });
       }},
      {"package cache", "apt-get", deadline::kPackageCache,
       [](const QString& tool, CommandRunner& runner) {
         return maintenance(QStringLiteral("clean_package_cache"), tool, runner,
                            [&](LinuxMaintenanceTools& t) { t.aptGet = tool; });
       }},
      {"old snaps", "snap", deadline::kSnapList,
       [](const QString& tool, CommandRunner& runner) {
         return maintenance(QStringLiteral("remove_old_snaps"), tool, runner,
                            [&](LinuxMaintenanceTools& t) { t.snap = tool; });
       }},
  };
}

TEST(HostToolDeadlines, EveryPlaceStopsItsHangingToolWithItsWholeGroupAndNamesIt) {
  const kit::ScopedRootState asRoot(true);  // the privileged tools run directly, no prompt
  const kit::ScopedDeadlineCap shortWaits(std::chrono::milliseconds(300));
  for (const Case& c : places()) {
    SCOPED_TRACE(c.name);
    test::HungTool tool(QString::fromLatin1(c.tool));
    ProcessCommandRunner runner;
    const Answer answer = c.place(tool.path(), runner);
    ASSERT_GT(tool.toolPid(), 0) << "the tool never ran";
    if (answer.result) {
      EXPECT_EQ(answer.result->value("code"), "timedOut");
      EXPECT_EQ(answer.result->value("arg"), QString::fromLatin1(c.tool));
      EXPECT_EQ(answer.result->value("number").toLongLong(), c.deadline.count());
      EXPECT_EQ(answer.result->value("message"),
                QStringLiteral("%1 gave no answer within %2 seconds and was stopped")
                    .arg(QString::fromLatin1(c.tool))
                    .arg(c.deadline.count()));
    } else {
      EXPECT_FALSE(answer.gaveSomething) << "a tool stopped at its deadline gave no reading";
    }
    EXPECT_TRUE(test::processEnds(tool.childPid()));
    EXPECT_TRUE(test::processGroupMembers(tool.toolPid()).isEmpty())
        << "something of the tool's process group lives on";
  }
}

TEST(HostToolDeadlines, AToolThatEndsLeavingAChildInItsGroupLeavesNothing) {
  test::HungTool tool(QStringLiteral("leaves-a-child"));
  QFile script(tool.path());
  ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
  script.write("#!/bin/sh\nsleep 1000 >/dev/null 2>&1 &\necho $$ $! > \"$0.pids\"\nexit 0\n");
  script.close();
  ProcessCommandRunner runner;
  const CommandOutput output = runner.run(tool.path(), {}, std::nullopt, seconds(10));
  EXPECT_FALSE(output.timedOut);
  EXPECT_EQ(output.exitCode, 0);
  EXPECT_TRUE(test::processEnds(tool.childPid()));
}

// Last in this file: once the host closed, every later start is ended at once.
TEST(HostToolDeadlines, ZClosingTheHostEndsEveryRunningToolsGroup) {
  test::HungTool first(QStringLiteral("udisksctl"));
  test::HungTool second(QStringLiteral("nmcli"));
  ProcessCommandRunner runner;
  std::thread a([&] { runner.run(first.path(), {}, std::nullopt, deadline::kUdisksctl); });
  std::thread b([&] { runner.run(second.path(), {}, std::nullopt, deadline::kNmcli); });
  ASSERT_TRUE(test::waitUntil([&] { return first.childPid() > 0 && second.childPid() > 0; }));
  endRunningPrograms();
  a.join();
  b.join();
  for (const test::HungTool* tool : {&first, &second}) {
    EXPECT_TRUE(test::processEnds(tool->childPid()));
    EXPECT_TRUE(test::processGroupMembers(tool->toolPid()).isEmpty());
  }
}

}  // namespace
}  // namespace zt::host
