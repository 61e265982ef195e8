#include <gtest/gtest.h>

#include "background_apps/display_session.h"
#include "background_apps/linux_background_apps.h"
#include "background_apps/process_table.h"
#include "background_apps/session_fixtures.h"
#include "background_apps/window_list.h"
#include "macos/ps_output.h"
#include "support/host_test_support.h"

namespace zt::host {
namespace {

using test::environOf;
using test::FakeCommandRunner;
using test::ProcTree;

// The programs of login session 2 on display :0; where a test gives no control groups, the
// session is told by XDG_SESSION_ID.
const QByteArray kGui = environOf({"HOME=/home/u", "DISPLAY=:0.0", "XDG_SESSION_ID=2"});
const QByteArray kNoGui = environOf({"HOME=/home/u"});

WindowInfo windowOf(const QString& id, qint64 pid, bool normal, bool hidden) {
  WindowInfo window;
  window.id = id;
  window.pid = pid;
  window.normal = normal;
  window.hidden = hidden;
  return window;
}

class BackgroundApps : public ::testing::Test {
 protected:
  void SetUp() override {
    // clock ticks 100; boot at 1700000000; now = boot + 1000 s.
    tree.addProcess(1, "systemd", 0, 0, 0, kNoGui, "/usr/lib/systemd/systemd", 9000, 100, 0);
    tree.addProcess(900, "tray helper", 1, 0, 1000, kGui, "/usr/bin/trayhelper", 50000, 5000,
                    50000);
    tree.addProcess(901, "editor", 1, 0, 1000, kGui, "/usr/bin/editor", 300000, 100, 90000);
    tree.addProcess(902, "editor-render", 901, 0, 1000, kGui, "/usr/bin/editor", 90000, 100, 90000);
    tree.addProcess(903, "bash", 1, 34816, 1000, kGui, "/usr/bin/bash", 4000, 1, 10000);
    tree.addProcess(904, "gsd-power", 1, 0, 1000, kGui, "/usr/libexec/gsd-power", 20000, 1, 10000);
    tree.addProcess(905, "other user", 1, 0, 1001, kGui, "/usr/bin/other", 1000, 1, 10000);
    tree.addProcess(906, "sync daemon", 1, 0, 1000, kGui, "/opt/sync/syncd", 50000, 1, 10000);
    tree.addProcess(907, "hidden app", 1, 0, 1000, kGui, "/usr/bin/hiddenapp", 10000, 1, 10000);
    tree.addProcess(4242, "zelmor-tarvo", 1, 0, 1000, kGui, "/opt/zt/zelmor-tarvo", 90000, 1,
                    10000);
    tree.addProcess(908, "no session", 1, 0, 1000, kNoGui, "/usr/bin/daemon", 1000, 1, 10000);
  }
  QList<ProcessInfo> processes() {
    ProcFsProcessTable table(tree.path(), 100, [] { return 1700001000.0; });
    return table.processes();
  }
  ProcTree tree;
};

TEST_F(BackgroundApps, ProcReaderFigures) {
  const QList<ProcessInfo> list = processes();
  ASSERT_EQ(list.size(), 11);
  const auto tray =
      *std::find_if(list.begin(), list.end(), [](const ProcessInfo& p) { return p.pid == 900; });
  EXPECT_EQ(tray.name, "tray helper");
  EXPECT_EQ(tray.parentPid, 1);
  EXPECT_EQ(tray.uid, 1000u);
  EXPECT_EQ(tray.residentBytes, 50000 * 1024);
  EXPECT_EQ(tray.display, ":0.0");
  EXPECT_EQ(tray.waylandDisplay, "");
  EXPECT_EQ(tray.sessionId, "2");
  EXPECT_FALSE(tray.hasTerminal);
  EXPECT_EQ(tray.executablePath, "/usr/bin/trayhelper");
  EXPECT_DOUBLE_EQ(tray.uptimeSeconds, 500.0);  // started 500 s after boot, now at 1000 s
  EXPECT_DOUBLE_EQ(tray.cpuSeconds, 50.0);
  EXPECT_EQ(tray.startTicks, 50000u);
  EXPECT_EQ(tray.cgroup, "");
  tree.addProcess(900, "tray helper", 1, 0, 1000, kGui, "/usr/bin/trayhelper", 50000, 5000, 50000,
                  "/user.slice/user-1000.slice/user@1000.service/app.slice/tray.service");
  EXPECT_EQ(processes()[1].cgroup,
            "/user.slice/user-1000.slice/user@1000.service/app.slice/tray.service");
}

// The kernel's process name is cut at 15 bytes; the executable's file name completes it.
TEST_F(BackgroundApps, ProcReaderWholeProgramNames) {
  struct Case {
    const char* kernelName;
    const char* exe;
    const char* name;
  } cases[] = {
      {"evolution-alarm", "/usr/libexec/evolution-alarm-notify", "evolution-alarm-notify"},
      {"evolution-alarm", "/usr/libexec/evolution-alarm-notify (deleted)",
       "evolution-alarm-notify"},
      {"short", "/usr/bin/short-and-longer", "short"},                // not cut by the kernel
      {"python3-script!", "/usr/bin/python3.11", "python3-script!"},  // another program's file
      {"exactly15-bytes", "/usr/bin/exactly15-bytes", "exactly15-bytes"},
      {"no-executable-x", "", "no-executable-x"},
  };
  for (const Case& c : cases) {
    tree.addProcess(950, c.kernelName, 1, 0, 1000, kGui, c.exe, 1000, 1, 10000);
    const QList<ProcessInfo> list = processes();
    const auto found =
        std::find_if(list.begin(), list.end(), [](const ProcessInfo& p) { return p.pid == 950; });
    ASSERT_NE(found, list.end());
    EXPECT_EQ(found->name, c.name) << c.kernelName << " " << c.exe;
  }
}

TEST_F(BackgroundApps, SelectionWithTheWindowList) {
  const QList<WindowInfo> windows = {
      windowOf("0x1", 901, true, false),    // editor has a visible window
      windowOf("0x2", 907, true, true),     // hidden app: only hidden windows
      windowOf("0x3", 906, false, false)};  // a dock-type window does not count
  const auto apps = selectBackgroundApps(processes(), windows, 1000, 4242);
  ASSERT_TRUE(apps);
  QList<qint64> pids;
  for (const BackgroundApp& app : *apps) pids.append(app.pid);
  EXPECT_EQ(pids, (QList<qint64>{900, 906, 907}));
  EXPECT_TRUE(apps->at(2).isHidden);
  EXPECT_FALSE(apps->at(0).isHidden);
  EXPECT_EQ(apps->at(0).bundlePath, "/usr/bin/trayhelper");
  EXPECT_EQ(apps->at(0).bundleId, "");
  EXPECT_EQ(apps->at(0).startTicks, 50000u);
}

TEST_F(BackgroundApps, WithoutAWindowListThereIsNoList) {
  // Every process of the session would look windowless, the session's own among them.
  EXPECT_FALSE(selectBackgroundApps(processes(), std::nullopt, 1000, 4242).has_value());
}

struct FixedWindows : WindowList {
  std::optional<QList<WindowInfo>> list;
  QStringList activated;
  std::optional<QList<WindowInfo>> windows() override { return list; }
  bool activate(const QString& id) override {
    activated.append(id);
    return true;
  }
};

// Signals only when the target check holds, as the real one does after pinning the pid.
struct RecordingSignaller : ProcessSignaller {
  QList<std::pair<qint64, bool>> sent;
  bool signal(qint64 pid, bool force, const std::function<bool()>& stillTheTarget) override {
    if (!stillTheTarget()) return false;
    sent.append({pid, force});
    return true;
  }
};

TEST_F(BackgroundApps, ListIsSortedByMemoryAndActionsReachTheirTools) {
  auto windows = std::make_shared<FixedWindows>();
  windows->list = QList<WindowInfo>{windowOf("0x2", 907, true, true)};
  auto signaller = std::make_shared<RecordingSignaller>();
  LinuxBackgroundApps source(
      std::make_shared<ProcFsProcessTable>(tree.path(), 100, [] { return 1700001000.0; }), windows,
      signaller, 1000, 4242, test::instantInterval());
  const auto apps = source.list();
  ASSERT_TRUE(apps);
  QVariantList maps;
  for (const BackgroundApp& app : *apps) maps.append(toMap(app));
  sortByMemory(maps);
  QList<qint64> order;
  for (const QVariant& app : maps) order.append(app.toMap().value("pid").toLongLong());
  EXPECT_EQ(order, (QList<qint64>{901, 900, 906, 907}));
  const QVariantMap first = maps.first().toMap();
  EXPECT_EQ(first.size(), 9);
  EXPECT_EQ(first.value("memoryBytes").toLongLong(), 300000 * 1024);
  const auto byPid = [&](qint64 pid) {
    return *std::find_if(apps->begin(), apps->end(),
                         [pid](const BackgroundApp& app) { return app.pid == pid; });
  };
  EXPECT_TRUE(source.quit(byPid(900), true));
  EXPECT_EQ(signaller->sent.first(), (std::pair<qint64, bool>{900, true}));
  // Only a program with a window has one to bring to the front.
  EXPECT_TRUE(byPid(907).hasWindow);
  EXPECT_FALSE(byPid(900).hasWindow);
  EXPECT_TRUE(source.activate(byPid(907)));
  EXPECT_EQ(windows->activated, QStringList{"0x2"});
  EXPECT_FALSE(source.activate(byPid(900)));
}

// The lists of recorded desktop sessions, read through the /proc reader and xprop's
// recorded answers. Without a window list of the whole desktop there is no list at all.
TEST(RecordedSessions, BackgroundAppsWithAndWithoutAReadableWindowList) {
  struct Case {
    const char* processes;
    const char* xprop;  // nullptr: xprop is not installed
    const char* session;
    qint64 ownPid;
    std::optional<QStringList> listed;  // in pid order; "(hidden)" for only hidden windows
  } cases[] = {
      // syncthing runs as a service of the user's service manager: the desktop's own.
      {"gnome_x11", "gnome_x11", "x11", 2601,
       QStringList{"gnome-software", "nextcloud", "keepassxc (hidden)"}},
      {"xfce_x11", "xfce_x11", "x11", 1400,
       QStringList{"Thunar", "nm-applet", "blueman-applet", "mousepad (hidden)"}},
      // Left out there: herbstluftwm (the window manager), xeyes (its window names no pid),
      // transmission-gtk (an earlier login's), and everything on :1, the second copy of the
      // application, jwm, xclock and the xstartup shell among them.
      {"two_displays", "two_displays", "x11", 1300, QStringList{"nextcloud"}},
      {"gnome_wayland", "gnome_wayland", "wayland", 2601, std::nullopt},
      {"gnome_wayland", "gnome_wayland", "xwayland", 2601, std::nullopt},
      {"gnome_x11", "gnome_x11", "none", 2601, std::nullopt},
      {"xfce_x11", "no_window_manager", "x11", 1400, std::nullopt},
      {"xfce_x11", nullptr, "x11", 1400, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::string label =
        std::string(c.processes) + " / " + (c.xprop ? c.xprop : "no xprop") + " / " + c.session;
    ProcTree tree;
    tree.addRecorded(c.processes);
    FakeCommandRunner runner;
    if (c.xprop) test::answerRecordedXprop(runner, c.xprop);
    LinuxBackgroundApps source(
        std::make_shared<ProcFsProcessTable>(tree.path(), 100,
                                             [] { return ProcTree::kBootTime + 100000; }),
        std::make_shared<X11WindowList>(runner, test::sessionEnvironment(c.session),
                                        c.xprop ? "/usr/bin/xprop" : "", QString(),
                                        test::kRecordingHost),
        std::make_shared<RecordingSignaller>(), 1000, c.ownPid, test::instantInterval());
    const AppListing apps = source.list();
    ASSERT_EQ(apps.has_value(), c.listed.has_value()) << label;
    if (!apps) continue;
    QStringList names;
    for (const BackgroundApp& app : *apps)
      names << (app.isHidden ? app.name + " (hidden)" : app.name);
    EXPECT_EQ(names, *c.listed) << label;
  }
}

TEST(RecordedSessions, AWaylandDesktopIsNotReadThroughXWayland) {
  ProcTree tree;
  tree.addRecorded("gnome_wayland");
  FakeCommandRunner runner;
  test::answerRecordedXprop(runner, "gnome_wayland");
  X11WindowList windows(runner, test::sessionEnvironment("wayland"), "/usr/bin/xprop", QString());
  EXPECT_FALSE(windows.windows().has_value());
  EXPECT_TRUE(runner.calls().isEmpty()) << "XWayland's windows are not the desktop's";
}

TEST(RecordedSessions, AListedAppCarriesItsFiguresAndItsHelpersFoldIntoIt) {
  ProcTree tree;
  tree.addRecorded("gnome_x11");
  FakeCommandRunner runner;
  test::answerRecordedXprop(runner, "gnome_x11");
  const auto apps = selectBackgroundApps(
      ProcFsProcessTable(tree.path(), 100, [] { return ProcTree::kBootTime + 100000; }).processes(),
      X11WindowList(runner, test::sessionEnvironment("x11"), "/usr/bin/xprop", QString()).windows(),
      1000, 2601);
  ASSERT_TRUE(apps);
  const auto cloud = std::find_if(apps->begin(), apps->end(),
                                  [](const BackgroundApp& app) { return app.pid == 1530; });
  ASSERT_NE(cloud, apps->end());
  EXPECT_EQ(cloud->memoryBytes, 161000 * 1024);
  EXPECT_EQ(cloud->bundlePath, "/usr/bin/nextcloud");
  EXPECT_DOUBLE_EQ(cloud->uptimeSeconds, 100000 - 43.0);
  EXPECT_EQ(cloud->startTicks, 4300u);
  // Firefox's content and extension processes fold into it (its window keeps it off the list).
  EXPECT_EQ(
      std::count_if(apps->begin(), apps->end(),
                    [](const BackgroundApp& app) { return app.pid == 2060 || app.pid == 2061; }),
      0);
}

// One process of the user's graphical session (display :0, login session 2), alone with
// the launcher that started it.
ProcessInfo sessionProcess(qint64 pid, const QString& exe, const QString& comm,
                           const QString& cgroup = QString(), qint64 parent = 500) {
  ProcessInfo process;
  process.pid = pid;
  process.parentPid = parent;
  process.uid = 1000;
  process.name = comm;
  process.executablePath = exe;
  process.display = ":0";
  process.sessionId = "2";
  process.cgroup = cgroup;
  process.startTicks = 7;
  return process;
}

// This application (pid 4242) in that session.
ProcessInfo ownProcess() {
  return sessionProcess(4242, "/opt/zt/zelmor-tarvo", "zelmor-tarvo", QString(), 400);
}

TEST(SessionPrograms, AreNeverOfferedEvenWithoutWindows) {
  const QString user = "/user.slice/user-1000.slice/user@1000.service";
  struct Case {
    ProcessInfo process;
    bool offered;
  } cases[] = {
      {sessionProcess(10, "/usr/bin/dbus-daemon", "dbus-daemon"), false},
      {sessionProcess(11, "/usr/bin/dbus-broker", "dbus-broker"), false},
      {sessionProcess(12, "/usr/bin/dbus-launch", "dbus-launch"), false},
      {sessionProcess(13, "/usr/bin/dbus-run-session", "dbus-run-sessio"), false},
      {sessionProcess(14, "/usr/lib/xorg/Xorg", "Xorg"), false},
      {sessionProcess(15, "/usr/bin/Xwayland", "Xwayland"), false},
      {sessionProcess(16, "/usr/bin/gnome-shell", "gnome-shell"), false},
      {sessionProcess(17, "/usr/bin/kwin_wayland", "kwin_wayland"), false},
      {sessionProcess(18, "/usr/bin/plasmashell", "plasmashell"), false},
      {sessionProcess(19, "/usr/bin/sway", "sway"), false},
      {sessionProcess(20, "/usr/bin/gnome-session-binary", "gnome-session-b"), false},
      {sessionProcess(21, "/usr/bin/ksmserver", "ksmserver"), false},
      {sessionProcess(22, "/usr/bin/pipewire", "pipewire-pulse"), false},
      {sessionProcess(23, "/usr/bin/wireplumber", "wireplumber"), false},
      {sessionProcess(24, "/usr/bin/pulseaudio", "pulseaudio"), false},
      {sessionProcess(25, "/usr/lib/systemd/systemd", "systemd"), false},
      {sessionProcess(26, "/usr/bin/gnome-keyring-daemon", "gnome-keyring-d"), false},
      {sessionProcess(27, "/usr/bin/light-locker", "light-locker"), false},
      // a program run by an interpreter is known by its process name
      {sessionProcess(28, "/usr/bin/python3.11", "xss-lock"), false},
      // the user's service manager keeps the session's essentials in session.slice
      {sessionProcess(29, "/usr/bin/new-compositor", "new-compositor",
                      user + "/session.slice/org.example.Compositor.service"),
       false},
      {sessionProcess(30, "/usr/bin/odd-manager", "odd-manager", user + "/init.scope"), false},
      // applications
      {sessionProcess(40, "/usr/bin/nextcloud", "nextcloud"), true},
      // the desktop's own by their kind, whatever their names
      {sessionProcess(41, "/usr/bin/syncthing", "syncthing", user + "/app.slice/syncthing.service"),
       false},
      {sessionProcess(44, "/usr/bin/kded5", "kded5",
                      user + "/app.slice/dbus-:1.2-org.kde.kded5@0.service"),
       false},
      {sessionProcess(45, "/usr/bin/some-agent", "lxqt-policykit-agent"), false},
      {sessionProcess(46, "/usr/bin/gcr-ssh-agent", "gcr-ssh-agent"), false},
      {sessionProcess(47, "/usr/bin/kwalletd6", "kwalletd6"), false},
      {sessionProcess(48, "/usr/bin/xembedsniproxy", "xembedsniproxy"), false},
      {sessionProcess(49, "/usr/lib64/gsd-color", "gsd-color"), false},
      {sessionProcess(50, "/usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd", "xfconfd"), false},
      // applications the desktop's service manager runs for the user, or kept in /usr/lib
      {sessionProcess(60, "/usr/bin/nextcloud", "nextcloud",
                      user + "/app.slice/app-gnome-com.nextcloud.desktopclient.nextcloud@autostart"
                             ".service"),
       true},
      {sessionProcess(61, "/usr/lib/thunderbird/thunderbird", "thunderbird"), true},
      {sessionProcess(62, "/usr/lib/thunderbird/thunderbird-bin", "thunderbird-bin"), true},
      {sessionProcess(63, "/usr/bin/keepassxc", "keepassxc",
                      user + "/app.slice/app-gnome-org.keepassxc.KeePassXC-2300.scope"),
       true},
      {sessionProcess(42, "/usr/bin/pipewire-viewer", "pipewire-viewer"), true},
      {sessionProcess(43, "/usr/bin/tray", "tray", "/user.slice/user-1000.slice/session-2.scope"),
       true},
  };
  for (const Case& c : cases) {
    const auto apps =
        selectBackgroundApps({c.process, ownProcess()}, QList<WindowInfo>(), 1000, 4242);
    ASSERT_TRUE(apps);
    EXPECT_EQ(apps->size(), c.offered ? 1 : 0) << c.process.executablePath.toStdString();
  }
}

// A recorded session without a systemd user manager: only the login session's id and the
// display tell the session's programs, and nothing but their kind tells the desktop's own
// (activated by the session's bus, an authentication agent, a proxy, a daemon of the library
// folders) from the applications. None is listed, so none is offered with Quit or in Quit All,
// and quitting one by its pid is refused.
TEST(RecordedSessions, WithoutAServiceManagerTheDesktopsOwnProgramsAreToldByKind) {
  ProcTree tree;
  tree.addRecorded("no_systemd");
  ProcFsProcessTable table(tree.path(), 100, [] { return ProcTree::kBootTime + 100000; });
  const QList<ProcessInfo> processes = table.processes();
  const AppListing apps = selectBackgroundApps(processes, QList<WindowInfo>(), 1000, 1500);
  ASSERT_TRUE(apps) << "the session is told by its id and display";
  QStringList names;
  for (const BackgroundApp& app : *apps) names << app.name;
  EXPECT_EQ(names, (QStringList{"nextcloud", "keepassxc", "firefox-esr", "thunderbird"}));

  auto signaller = std::make_shared<RecordingSignaller>();
  auto windows = std::make_shared<FixedWindows>();
  windows->list = QList<WindowInfo>();
  LinuxBackgroundApps source(std::make_shared<ProcFsProcessTable>(
                                 tree.path(), 100, [] { return ProcTree::kBootTime + 100000; }),
                             windows, signaller, 1000, 1500, test::instantInterval());
  for (const qint64 pid : {1150, 1160, 1170, 1180, 1190, 1191, 1200, 1210, 1220, 1230}) {
    const auto process = std::find_if(processes.cbegin(), processes.cend(),
                                      [pid](const ProcessInfo& p) { return p.pid == pid; });
    ASSERT_NE(process, processes.cend()) << pid;
    BackgroundApp app;
    app.pid = pid;
    app.startTicks = process->startTicks;
    EXPECT_FALSE(source.quit(app, false)) << process->name.toStdString();
  }
  EXPECT_TRUE(signaller->sent.isEmpty());
}

// Two readings of the processes, 2 s apart: the share is what each used in between, as top
// shows it, not over its whole life as ps does.
struct TwoReadings : ProcessTable {
  QList<QList<ProcessInfo>> readings;
  QList<ProcessInfo> processes() override {
    return readings.size() > 1 ? readings.takeFirst() : readings.first();
  }
};

TEST(CpuShare, IsMeasuredBetweenTwoReadings) {
  const auto busy = [](qint64 pid, double cpuSeconds, double uptime, quint64 startTicks = 7) {
    ProcessInfo process = sessionProcess(pid, QStringLiteral("/usr/bin/app%1").arg(pid),
                                         QStringLiteral("app%1").arg(pid));
    process.cpuSeconds = cpuSeconds;
    process.uptimeSeconds = uptime;
    process.startTicks = startTicks;
    return process;
  };
  auto table = std::make_shared<TwoReadings>();
  table->readings = {
      {ownProcess(), busy(40, 8.0, 18.0), busy(41, 3.0, 100.0), busy(43, 50.0, 900.0, 1)},
      {ownProcess(), busy(40, 8.0, 20.0), busy(41, 4.0, 102.0), busy(42, 0.5, 1.0),
       busy(43, 0.2, 1.5, 99)}};
  auto windows = std::make_shared<FixedWindows>();
  windows->list = QList<WindowInfo>();
  LinuxBackgroundApps source(table, windows, std::make_shared<RecordingSignaller>(), 1000, 4242,
                             test::instantInterval(2.0));
  const AppListing apps = source.list();
  ASSERT_TRUE(apps);
  QMap<qint64, double> shares;
  for (const BackgroundApp& app : *apps) shares.insert(app.pid, app.cpuPercent);
  const QMap<qint64, double> expected{
      {40, 0.0},    // busy for 8 s after it started, idle since: 44.4 % over its life
      {41, 50.0},   // 1 s of CPU in 2 s
      {42, 50.0},   // started within the interval: 0.5 s of CPU in its 1 s
      {43, 13.3}};  // a new process under a reused pid: measured since it started
  ASSERT_EQ(shares.keys(), expected.keys());
  for (auto it = expected.cbegin(); it != expected.cend(); ++it)
    EXPECT_NEAR(shares.value(it.key()), it.value(), 0.05) << it.key();
}

// A process table in which this application's login session cannot be placed: the list is
// refused for that reason, not for the window list.
TEST(DisplaySessions, WithoutASessionIdOrControlGroupTheSessionIsUnknown) {
  ProcessInfo unplaced = ownProcess();
  unplaced.sessionId.clear();
  unplaced.cgroup = QStringLiteral("/");
  const ProcessInfo app = sessionProcess(40, "/usr/bin/nextcloud", "nextcloud");
  const struct {
    const char* what;
    QList<ProcessInfo> processes;
    std::optional<QList<WindowInfo>> windows;
    std::optional<Unlisted> why;  // none: listed
  } cases[] = {
      {"placed", {ownProcess(), app}, QList<WindowInfo>(), std::nullopt},
      {"no session id, no systemd group", {unplaced, app}, QList<WindowInfo>(), Unlisted::session},
      {"own process not in the table", {app}, QList<WindowInfo>(), Unlisted::session},
      {"no window list", {ownProcess(), app}, std::nullopt, Unlisted::windowList},
  };
  for (const auto& c : cases) {
    const AppListing apps = selectBackgroundApps(c.processes, c.windows, 1000, 4242);
    EXPECT_EQ(apps.has_value(), !c.why.has_value()) << c.what;
    if (c.why) {
      EXPECT_EQ(apps.why(), *c.why) << c.what;
    }
  }
}

TEST(SessionPrograms, ThisApplicationItsParentsAndItsChildrenAreNeverOffered) {
  const QList<ProcessInfo> processes = {
      sessionProcess(300, "/usr/bin/gnome-shell", "gnome-shell"),
      sessionProcess(400, "/usr/bin/dash", "zt-launch", QString(), 300), ownProcess(),
      sessionProcess(4300, "/usr/bin/xprop", "xprop", QString(), 4242),
      sessionProcess(4301, "/usr/bin/ping", "ping", QString(), 4300),
      // started by the shell, like the launcher: an application of its own
      sessionProcess(401, "/usr/bin/keepassxc", "keepassxc", QString(), 300),
      sessionProcess(402, "/usr/bin/keepassxc", "keepassxc-proxy", QString(), 401)};
  const auto apps = selectBackgroundApps(processes, QList<WindowInfo>(), 1000, 4242);
  ASSERT_TRUE(apps);
  QList<qint64> pids;
  for (const BackgroundApp& app : *apps) pids.append(app.pid);
  EXPECT_EQ(pids, QList<qint64>{401});
}

// Which processes belong to this display's session, the application running on :0 in login
// session 4 of user 1000.
TEST(DisplaySessions, OnlyProgramsOfThisDisplaysLoginSessionAreOffered) {
  const QString scope = "/user.slice/user-1000.slice/session-4.scope";
  // An application the user's service manager started for the session (an XDG autostart).
  const QString manager =
      "/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-tray@autostart.service";
  ProcessInfo own = sessionProcess(4242, "/opt/zt/zelmor-tarvo", "zelmor-tarvo", scope);
  own.sessionId = "4";
  struct Case {
    const char* what;
    QString display, waylandDisplay, cgroup, sessionId;
    uint uid;
    bool held;
  } cases[] = {
      {"same display and session", ":0", "", scope, "4", 1000, true},
      {"the display with a screen number", ":0.0", "", scope, "4", 1000, true},
      {"the display through its local socket", "unix:0", "", scope, "4", 1000, true},
      {"the user's service manager on this display", ":0", "", manager, "", 1000, true},
      {"no control group, the same session id", ":0", "", "", "4", 1000, true},
      {"another display of the same login", ":1", "", scope, "4", 1000, false},
      {"a display forwarded over ssh", "localhost:10.0", "", scope, "4", 1000, false},
      {"a Wayland program", "", "wayland-0", scope, "4", 1000, false},
      {"no display at all", "", "", scope, "4", 1000, false},
      {"an earlier login that used :0", ":0", "", "/user.slice/user-1000.slice/session-2.scope",
       "2", 1000, false},
      {"no control group, another session id", ":0", "", "", "2", 1000, false},
      {"neither control group nor session id", ":0", "", "", "", 1000, false},
      {"a system service", ":0", "", "/system.slice/x11-helper.service", "", 1000, false},
      {"another user's service manager", ":0", "",
       "/user.slice/user-1001.slice/user@1001.service/app.slice/sync.service", "", 1001, false},
  };
  const std::optional<DisplaySession> session = DisplaySession::of(own);
  ASSERT_TRUE(session);
  for (const Case& c : cases) {
    ProcessInfo process = sessionProcess(900, "/usr/bin/tray", "tray", c.cgroup);
    process.display = c.display;
    process.waylandDisplay = c.waylandDisplay;
    process.sessionId = c.sessionId;
    process.uid = c.uid;
    EXPECT_EQ(session->holds(process), c.held) << c.what;
    const auto apps = selectBackgroundApps({own, process}, QList<WindowInfo>(), 1000, 4242);
    ASSERT_TRUE(apps) << c.what;
    EXPECT_EQ(apps->size(), c.held ? 1 : 0) << c.what;
  }
}

TEST(DisplaySessions, WithoutTheApplicationsOwnDisplayAndSessionThereIsNoList) {
  const ProcessInfo tray = sessionProcess(900, "/usr/bin/tray", "tray");
  struct Case {
    const char* what;
    std::function<void(ProcessInfo&)> change;
  } cases[] = {
      {"no display", [](ProcessInfo& own) { own.display.clear(); }},
      {"no login session",
       [](ProcessInfo& own) {
         own.sessionId.clear();
         own.cgroup = "/";
       }},
  };
  for (const Case& c : cases) {
    ProcessInfo own = ownProcess();
    c.change(own);
    EXPECT_FALSE(DisplaySession::of(own).has_value()) << c.what;
    EXPECT_FALSE(selectBackgroundApps({own, tray}, QList<WindowInfo>(), 1000, 4242).has_value())
        << c.what;
  }
  EXPECT_FALSE(selectBackgroundApps({tray}, QList<WindowInfo>(), 1000, 4242).has_value())
      << "the application is missing from the process table";
  EXPECT_EQ(sessionOfCgroup("/user.slice/user-1000.slice/session-c2.scope"), "session:c2");
  EXPECT_EQ(sessionOfCgroup("/user.slice/user-1000.slice/user@1000.service/init.scope"),
            "manager:1000");
  EXPECT_EQ(sessionOfCgroup("/system.slice/cron.service"), "");
}

// The window manager and the owners of windows that name no process are told by the names the
// windows give; when they cannot be told, any process might own the window, so there is no
// list. A window drawn by another machine's program owns nothing here.
TEST(WindowOwners, TheWindowManagerAndPidlessWindowsAreToldByName) {
  const QList<ProcessInfo> processes = {
      ownProcess(), sessionProcess(600, "/usr/bin/herbstluftwm", "herbstluftwm"),
      sessionProcess(610, "/usr/bin/xeyes", "xeyes"),
      sessionProcess(611, "/usr/bin/gimp-2.10", "gimp-2.10"),
      // a script: the kernel keeps its name cut at 15 characters
      sessionProcess(612, "/usr/bin/python3.11", "very-long-progr"),
      sessionProcess(620, "/usr/bin/nextcloud", "nextcloud")};
  const auto pidless = [](const QStringList& names, bool hidden = false, bool remote = false) {
    WindowInfo window = windowOf("0x1", 0, true, hidden);
    window.remote = remote;
    window.programNames = names;
    return window;
  };
  const auto manager = [](qint64 pid, const QStringList& names) {
    WindowInfo window = windowOf("0x9", pid, false, false);
    window.windowManager = true;
    window.programNames = names;
    return window;
  };
  const QList<qint64> everyone = {600, 610, 611, 612, 620};
  struct Case {
    const char* what;
    QList<WindowInfo> windows;
    std::optional<QList<qint64>> listed;
  } cases[] = {
      {"no windows", {}, everyone},
      {"the window manager by its pid",
       {manager(600, {"herbstluftwm"})},
       QList<qint64>{610, 611, 612, 620}},
      {"the window manager by its name",
       {manager(0, {"Herbstluftwm"})},
       QList<qint64>{610, 611, 612, 620}},
      {"a window manager that cannot be told", {manager(0, {"Unknown WM"})}, std::nullopt},
      {"a pid-less window by its class",
       {pidless({"xeyes", "XEyes"})},
       QList<qint64>{600, 611, 612, 620}},
      {"a versioned program by its class",
       {pidless({"gimp", "Gimp"})},
       QList<qint64>{600, 610, 612, 620}},
      {"a process name cut by the kernel",
       {pidless({"very-long-program-name"})},
       QList<qint64>{600, 610, 611, 620}},
      {"a visible pid-less window that names no program here",
       {pidless({"sun-awt-X11-XFramePeer", "org-example-Main"})},
       std::nullopt},
      {"a hidden one: its owner may be listed",
       {pidless({"sun-awt-X11-XFramePeer"}, true)},
       everyone},
      {"another machine's window", {pidless({"xeyes"}, false, true)}, everyone},
  };
  for (const Case& c : cases) {
    const auto apps = selectBackgroundApps(processes, c.windows, 1000, 4242);
    ASSERT_EQ(apps.has_value(), c.listed.has_value()) << c.what;
    if (!apps) continue;
    QList<qint64> pids;
    for (const BackgroundApp& app : *apps) pids.append(app.pid);
    EXPECT_EQ(pids, *c.listed) << c.what;
  }
}

TEST(RecordedSessions, AVisibleWindowWhoseOwnerCannotBeToldLeavesNoList) {
  ProcTree tree;
  tree.addRecorded("two_displays");
  tree.addProcess(1600, "java", 1050, 0, 1000,
                  environOf({"HOME=/home/u", "DISPLAY=:0", "XDG_SESSION_ID=4"}),
                  "/usr/lib/jvm/java-17-openjdk-amd64/bin/java", 210000, 100, 70000,
                  "/user.slice/user-1000.slice/session-4.scope");
  FakeCommandRunner runner;
  test::answerRecordedXprop(runner, "two_displays_java");  // its answers come first
  test::answerRecordedXprop(runner, "two_displays");
  LinuxBackgroundApps source(
      std::make_shared<ProcFsProcessTable>(tree.path(), 100,
                                           [] { return ProcTree::kBootTime + 100000; }),
      std::make_shared<X11WindowList>(runner, test::sessionEnvironment("x11"), "/usr/bin/xprop",
                                      QString(), test::kRecordingHost),
      std::make_shared<RecordingSignaller>(), 1000, 1300, test::instantInterval());
  EXPECT_FALSE(source.list().has_value()) << "java's window names no process";
}

TEST(SortByMemory, StableForEqualFigures) {
  QVariantList apps{
      QVariantMap{{"pid", 1}, {"memoryBytes", 5}}, QVariantMap{{"pid", 2}, {"memoryBytes", 9}},
      QVariantMap{{"pid", 3}, {"memoryBytes", 5}}, QVariantMap{{"pid", 4}, {"memoryBytes", "big"}}};
  sortByMemory(apps);
  QList<int> pids;
  for (const QVariant& app : apps) pids.append(app.toMap().value("pid").toInt());
  EXPECT_EQ(pids, (QList<int>{2, 1, 3, 4}));
}

TEST(Xprop, ClientListAndWindowProperties) {
  EXPECT_EQ(parseClientList("_NET_CLIENT_LIST(WINDOW): window id # 0x1a00003, 0x1c00007\n"),
            (QStringList{"0x1a00003", "0x1c00007"}));
  EXPECT_EQ(parseClientList("_NET_CLIENT_LIST(WINDOW): window id # \n"), QStringList());
  EXPECT_FALSE(parseClientList("_NET_CLIENT_LIST:  not found.\n").has_value())
      << "no window manager keeps a client list";
  EXPECT_FALSE(parseClientList("").has_value());
  EXPECT_EQ(parseWindowManagerCheck("_NET_SUPPORTING_WM_CHECK(WINDOW): window id # 0x400001\n"),
            "0x400001");
  EXPECT_FALSE(parseWindowManagerCheck("_NET_SUPPORTING_WM_CHECK:  not found.\n").has_value());
  const WindowInfo hidden = parseWindowProperties(
      "0x1a00003",
      "_NET_WM_PID(CARDINAL) = 4711\n_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL\n"
      "_NET_WM_STATE(ATOM) = _NET_WM_STATE_MAXIMIZED_VERT, _NET_WM_STATE_HIDDEN\n");
  EXPECT_EQ(hidden.pid, 4711);
  EXPECT_TRUE(hidden.normal);
  EXPECT_TRUE(hidden.hidden);
  const WindowInfo dock = parseWindowProperties(
      "0x2", "_NET_WM_PID(CARDINAL) = 12\n_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DOCK\n");
  EXPECT_FALSE(dock.normal);
  EXPECT_TRUE(dock.programNames.isEmpty());
  const char* named =
      "WM_CLASS(STRING) = \"xeyes\", \"XEyes\"\nWM_CLIENT_MACHINE(STRING) = \"Debian\"\n"
      "WM_COMMAND(STRING) = { \"/usr/bin/xeyes\", \"-geometry\", \"100x100\" }\n"
      "_NET_WM_NAME(UTF8_STRING) = \"eyes\"\n";
  const WindowInfo local = parseWindowProperties("0x3", named, "debian");
  EXPECT_EQ(local.pid, 0);
  EXPECT_EQ(local.programNames, (QStringList{"xeyes", "XEyes", "xeyes", "eyes"}));
  EXPECT_FALSE(local.remote);
  EXPECT_TRUE(parseWindowProperties("0x3", named, "buildhost").remote);
  EXPECT_FALSE(parseWindowProperties("0x3", "WM_CLIENT_MACHINE:  not found.\n", "x").remote)
      << "a window that names no machine is taken for a local one";
}

TEST(Xprop, WindowListThroughTheRunner) {
  FakeCommandRunner runner;
  runner.answer("/usr/bin/xprop", {"-root", "_NET_CLIENT_LIST"},
                FakeCommandRunner::exited(0, "_NET_CLIENT_LIST(WINDOW): window id # 0x11, 0x22\n"));
  runner.answer("/usr/bin/xprop",
                {"-id", "0x11", "_NET_WM_PID", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE"},
                FakeCommandRunner::exited(0, "_NET_WM_PID(CARDINAL) = 77\n"));
  runner.answer("/usr/bin/xprop",
                {"-id", "0x22", "_NET_WM_PID", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE"},
                FakeCommandRunner::exited(1));
  runner.answer(
      "/usr/bin/xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"},
      FakeCommandRunner::exited(0, "_NET_SUPPORTING_WM_CHECK(WINDOW): window id # 0x9\n"));
  runner.answer("/usr/bin/xprop", {"-id", "0x9", "_NET_WM_PID", "_NET_WM_NAME"},
                FakeCommandRunner::exited(0,
                                          "_NET_WM_PID:  not found.\n"
                                          "_NET_WM_NAME(UTF8_STRING) = \"Openbox\"\n"));
  X11WindowList list(runner, test::sessionEnvironment("x11"), "/usr/bin/xprop", QString());
  const auto windows = list.windows();
  ASSERT_TRUE(windows);
  ASSERT_EQ(windows->size(), 2) << "the closed window is left out";
  EXPECT_EQ(windows->first().pid, 77);
  EXPECT_TRUE(windows->last().windowManager);
  EXPECT_FALSE(windows->last().normal);
  EXPECT_EQ(windows->last().programNames, QStringList{"Openbox"});
  EXPECT_FALSE(list.activate("0x11")) << "no wmctrl, no activation";
  EXPECT_FALSE(X11WindowList(runner, test::sessionEnvironment("none"), "/usr/bin/xprop", QString())
                   .windows()
                   .has_value());
}

TEST(Xprop, AWindowListThatCannotBeHadIsNone) {
  struct Case {
    const char* what;
    CommandOutput root;
    CommandOutput window;
  } cases[] = {
      {"xprop does not start", FakeCommandRunner::notStarted(), FakeCommandRunner::exited(0)},
      {"no display to open", FakeCommandRunner::exited(1, "", "xprop:  unable to open display"),
       FakeCommandRunner::exited(0)},
      {"no window manager", FakeCommandRunner::exited(0, "_NET_CLIENT_LIST:  not found.\n"),
       FakeCommandRunner::exited(0)},
      {"xprop stops starting midway",
       FakeCommandRunner::exited(0, "_NET_CLIENT_LIST(WINDOW): window id # 0x11\n"),
       FakeCommandRunner::notStarted()},
      {"no check window names the window manager",
       FakeCommandRunner::exited(0, "_NET_CLIENT_LIST(WINDOW): window id # \n"),
       FakeCommandRunner::exited(0, "_NET_SUPPORTING_WM_CHECK:  not found.\n")},
  };
  for (const Case& c : cases) {
    FakeCommandRunner runner;
    runner.answer("/usr/bin/xprop", {"-root", "_NET_CLIENT_LIST"}, c.root);
    runner.answerAny("/usr/bin/xprop", c.window);
    X11WindowList list(runner, test::sessionEnvironment("x11"), "/usr/bin/xprop", QString());
    EXPECT_FALSE(list.windows().has_value()) << c.what;
  }
}

TEST(PsOutput, MemoryCpuAndStartTime) {
  EXPECT_EQ(macos::parsePsResidentBytes("  123456\n"), 123456 * 1024);
  EXPECT_EQ(macos::parsePsResidentBytes("+12"), 12 * 1024);
  EXPECT_EQ(macos::parsePsResidentBytes("12 kB"), std::nullopt);
  EXPECT_EQ(macos::parsePsResidentBytes(""), std::nullopt);
  EXPECT_EQ(macos::parsePsResidentBytes("\xff\xfe"), std::nullopt);
  EXPECT_EQ(macos::parsePsCpuPercent(" 12.5\n"), 12.5);
  EXPECT_EQ(macos::parsePsCpuPercent("n/a"), std::nullopt);

  const QTimeZone utc = QTimeZone::utc();
  EXPECT_EQ(macos::parsePsStartTime("Tue Mar  5 09:07:02 2024\n", utc), 1709629622.0);
  EXPECT_EQ(macos::parsePsStartTime("Thu Mar 14 09:07:02 2024", utc), 1710407222.0);
  const QTimeZone berlin("Europe/Berlin");
  if (berlin.isValid()) {
    EXPECT_EQ(macos::parsePsStartTime("Tue Mar  5 09:07:02 2024", berlin), 1709629622.0 - 3600);
  }
  EXPECT_EQ(macos::parsePsStartTime("yesterday", utc), std::nullopt);
  EXPECT_EQ(macos::parsePsStartTime("   ", utc), std::nullopt);
}

TEST(PsOutput, MeasurementsRunPsOncePerFigure) {
  FakeCommandRunner runner;
  runner.answer("/bin/ps", {"-p", "812", "-o", "rss="}, FakeCommandRunner::exited(0, "  2048\n"));
  runner.answer("/bin/ps", {"-p", "812", "-o", "%cpu="}, FakeCommandRunner::exited(0, "3.5\n"));
  runner.answer("/bin/ps", {"-p", "812", "-o", "lstart="}, FakeCommandRunner::exited(1, ""));
  EXPECT_EQ(macos::processMemory(runner, 812), 2048 * 1024);
  EXPECT_EQ(macos::processCpu(runner, 812), 3.5);
  EXPECT_EQ(macos::processStartTime(runner, 812, QTimeZone::utc()), 0.0);
  EXPECT_EQ(macos::processMemory(runner, 9), 0) << "ps cannot start";
  EXPECT_EQ(runner.calls().size(), 4);
}

}  // namespace
}  // namespace zt::host
