#include <gtest/gtest.h>

#include "background_apps/linux_background_apps.h"
#include "background_apps/process_table.h"
#include "background_apps/session_fixtures.h"
#include "background_apps/window_list.h"
#include "support/host_test_support.h"

namespace zt::host {
namespace {

using test::FakeCommandRunner;
using test::ProcTree;

struct CountingSignaller : ProcessSignaller {
  QList<qint64> sent;
  bool signal(qint64 pid, bool, const std::function<bool()>& stillTheTarget) override {
    if (!stillTheTarget()) return false;
    sent.append(pid);
    return true;
  }
};

// Between the two readings: the processes' CPU times move on and the steady clock shows how
// long the readings were apart, while the interval says it waited `said` seconds.
struct MovingInterval : SampleInterval {
  std::function<void()> between;
  double said = 1.0;
  double wait() override {
    between();
    return said;
  }
};

// The recorded GNOME session with its portals: a recorded process table and xprop's answers.
struct PortalSession {
  PortalSession() {
    tree.addRecorded("gnome_portals");
    test::answerRecordedXprop(runner, "gnome_x11");
  }
  LinuxBackgroundApps source(std::shared_ptr<SampleInterval> interval,
                             std::shared_ptr<ProcessSignaller> signaller) {
    return LinuxBackgroundApps(
        std::make_shared<ProcFsProcessTable>(
            tree.path(), 100, [] { return ProcTree::kBootTime + 100000; },
            [this] { return steadyNow; }),
        std::make_shared<X11WindowList>(runner, test::sessionEnvironment("x11"), "/usr/bin/xprop",
                                        QString(), test::kRecordingHost),
        std::move(signaller), 1000, 2601, std::move(interval));
  }
  ProcTree tree;
  FakeCommandRunner runner;
  double steadyNow = 5000.0;
};

// The portals and what they start to serve them (the document portal's fusermount3, a
// portal's share picker) are the desktop's plumbing: never listed, so neither quit alone nor
// by Quit All, wherever the portal's package installed it.
TEST(Portals, NeitherThePortalsNorTheirHelpersAreOffered) {
  PortalSession session;
  auto signaller = std::make_shared<CountingSignaller>();
  LinuxBackgroundApps source = session.source(test::instantInterval(), signaller);
  const AppListing apps = source.list();
  ASSERT_TRUE(apps);
  QStringList names;
  for (const BackgroundApp& app : *apps) names << app.name;
  EXPECT_EQ(names, (QStringList{"gnome-software", "nextcloud", "keepassxc"}));

  const struct {
    qint64 pid;
    const char* what;
  } plumbing[] = {{1405, "document portal"},
                  {1406, "its fusermount3"},
                  {1407, "permission store"},
                  {1410, "GTK portal"},
                  {1415, "Hyprland portal outside /usr/libexec"},
                  {1416, "its share picker"}};
  for (const auto& process : plumbing) {
    BackgroundApp app;
    app.pid = process.pid;
    EXPECT_FALSE(source.quit(app, false)) << process.what;
    EXPECT_FALSE(source.quit(app, true)) << process.what;
  }
  EXPECT_TRUE(signaller->sent.isEmpty());
}

// A busy process's share is its CPU time over the time between its own two readings: the
// walks of the process table take time of their own, so the interval between them is not it.
// No share exceeds 100 % for each of the process's threads.
TEST(CpuShare, IsTheProcessesOwnTimeBetweenItsReadingsAndAtMostAThreadsWorth) {
  constexpr qint64 kNextcloud = 1530;
  const struct {
    const char* what;
    double apart;  // seconds between the two readings of the process
    double said;   // seconds the interval says it waited
    qint64 ticks;  // CPU ticks (100 a second) spent between them
    int threads;
    double percent;  // as top shows it
  } cases[] = {
      {"slow walks: 1.06 s of CPU in 1.2 s", 1.2, 1.0, 106, 1, 88.3},
      {"ticks rounded up past the interval", 1.0, 1.0, 107, 1, 100.0},
      {"two busy threads", 1.0, 1.0, 190, 2, 190.0},
      {"half a processor", 2.0, 2.0, 100, 4, 50.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PortalSession session;
    session.tree.setCpu(kNextcloud, 5000, c.threads);
    auto interval = std::make_shared<MovingInterval>();
    interval->said = c.said;
    interval->between = [&] {
      session.steadyNow += c.apart;
      session.tree.setCpu(kNextcloud, 5000 + c.ticks, c.threads);
    };
    const AppListing apps = session.source(interval, std::make_shared<CountingSignaller>()).list();
    ASSERT_TRUE(apps);
    const auto sync = std::find_if(apps->begin(), apps->end(),
                                   [](const BackgroundApp& app) { return app.pid == kNextcloud; });
    ASSERT_NE(sync, apps->end());
    EXPECT_NEAR(sync->cpuPercent, c.percent, 0.05);
  }
}

}  // namespace
}  // namespace zt::host
