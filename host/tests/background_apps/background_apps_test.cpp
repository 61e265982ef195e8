#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "background_apps/linux_background_apps.h"
#include "background_apps/process_table.h"
#include "background_apps/window_list.h"
#include "macos/ps_output.h"
#include "support/host_test_support.h"

namespace zt::host {
namespace {

using test::FakeCommandRunner;

// Builds a /proc-like tree: stat, status, environ and the exe link of each process.
class ProcTree {
 public:
  ProcTree() { write("stat", "cpu  1 2 3\nbtime 1700000000\n"); }
  void addProcess(qint64 pid, const QString& comm, qint64 ppid, int tty, uint uid,
                  const QByteArray& environ, const QString& exe, qint64 rssKiB, qint64 cpuTicks,
                  qint64 startTicks) {
    const QString dir = QString::number(pid);
    QStringList fields(44, "0");
    fields[0] = "S";
    fields[1] = QString::number(ppid);
    fields[4] = QString::number(tty);
    fields[11] = QString::number(cpuTicks);
    fields[12] = "0";
    fields[19] = QString::number(startTicks);
    write(dir + "/stat",
          (QString::number(pid) + " (" + comm + ") " + fields.join(' ') + "\n").toUtf8());
    write(dir + "/status", QStringLiteral("Name:\t%1\nUid:\t%2\t%2\t%2\t%2\nVmRSS:\t %3 kB\n")
                               .arg(comm)
                               .arg(uid)
                               .arg(rssKiB)
                               .toUtf8());
    write(dir + "/environ", environ);
    if (!exe.isEmpty()) QFile::link(exe, root.filePath(dir + "/exe"));
  }
  QString path() const { return root.path(); }

 private:
  void write(const QString& relative, const QByteArray& content) {
    const QString path = root.filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
  }
  QTemporaryDir root;
};

const QByteArray kGui = QByteArray("HOME=/home/u\0DISPLAY=:0\0", 24);
const QByteArray kWayland = QByteArray("WAYLAND_DISPLAY=wayland-0\0", 26);
const QByteArray kNoGui = QByteArray("HOME=/home/u\0", 13);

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
    tree.addProcess(906, "sync daemon", 1, 0, 1000, kWayland, "/opt/sync/syncd", 50000, 1, 10000);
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
  EXPECT_TRUE(tray.inGraphicalSession);
  EXPECT_FALSE(tray.hasTerminal);
  EXPECT_EQ(tray.executablePath, "/usr/bin/trayhelper");
  EXPECT_DOUBLE_EQ(tray.uptimeSeconds, 500.0);  // started 500 s after boot, now at 1000 s
  EXPECT_DOUBLE_EQ(tray.cpuPercent, 10.0);      // 50 s of CPU over 500 s
}

TEST_F(BackgroundApps, SelectionWithTheWindowList) {
  const QList<WindowInfo> windows = {
      {"0x1", 901, true, false},    // editor has a visible window
      {"0x2", 907, true, true},     // hidden app: only hidden windows
      {"0x3", 906, false, false}};  // a dock-type window does not count
  const QList<BackgroundApp> apps = selectBackgroundApps(processes(), windows, 1000, 4242);
  QList<qint64> pids;
  for (const BackgroundApp& app : apps) pids.append(app.pid);
  EXPECT_EQ(pids, (QList<qint64>{900, 906, 907}));
  EXPECT_TRUE(apps[2].isHidden);
  EXPECT_FALSE(apps[0].isHidden);
  EXPECT_EQ(apps[0].bundlePath, "/usr/bin/trayhelper");
  EXPECT_EQ(apps[0].bundleId, "");
}

TEST_F(BackgroundApps, WithoutAWindowListNobodyIsLeftOutForAWindow) {
  const QList<BackgroundApp> apps = selectBackgroundApps(processes(), std::nullopt, 1000, 4242);
  QList<qint64> pids;
  for (const BackgroundApp& app : apps) pids.append(app.pid);
  EXPECT_EQ(pids, (QList<qint64>{900, 901, 906, 907}));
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

struct RecordingSignaller : ProcessSignaller {
  QList<std::pair<qint64, bool>> sent;
  bool signal(qint64 pid, bool force) override {
    sent.append({pid, force});
    return true;
  }
};

TEST_F(BackgroundApps, ListIsSortedByMemoryAndActionsReachTheirTools) {
  auto windows = std::make_shared<FixedWindows>();
  windows->list = QList<WindowInfo>{{"0x2", 907, true, true}};
  auto signaller = std::make_shared<RecordingSignaller>();
  LinuxBackgroundApps source(
      std::make_shared<ProcFsProcessTable>(tree.path(), 100, [] { return 1700001000.0; }), windows,
      signaller, 1000, 4242);
  QList<qint64> order;
  for (const QVariant& app : source.list()) order.append(app.toMap().value("pid").toLongLong());
  EXPECT_EQ(order, (QList<qint64>{901, 900, 906, 907}));
  const QVariantMap first = source.list().first().toMap();
  EXPECT_EQ(first.size(), 8);
  EXPECT_EQ(first.value("memoryBytes").toLongLong(), 300000 * 1024);
  EXPECT_TRUE(source.quit(900, true));
  EXPECT_EQ(signaller->sent.first(), (std::pair<qint64, bool>{900, true}));
  EXPECT_TRUE(source.activate(907));
  EXPECT_EQ(windows->activated, QStringList{"0x2"});
  EXPECT_FALSE(source.activate(900));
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
  EXPECT_TRUE(parseClientList("_NET_CLIENT_LIST:  not found.\n").isEmpty());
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
}

TEST(Xprop, WindowListThroughTheRunner) {
  qputenv("DISPLAY", ":99");
  FakeCommandRunner runner;
  runner.answer("/usr/bin/xprop", {"-root", "_NET_CLIENT_LIST"},
                FakeCommandRunner::exited(0, "_NET_CLIENT_LIST(WINDOW): window id # 0x11, 0x22\n"));
  runner.answer("/usr/bin/xprop",
                {"-id", "0x11", "_NET_WM_PID", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE"},
                FakeCommandRunner::exited(0, "_NET_WM_PID(CARDINAL) = 77\n"));
  runner.answer("/usr/bin/xprop",
                {"-id", "0x22", "_NET_WM_PID", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE"},
                FakeCommandRunner::exited(1));
  X11WindowList list(runner, "/usr/bin/xprop", QString());
  const auto windows = list.windows();
  ASSERT_TRUE(windows);
  ASSERT_EQ(windows->size(), 1);
  EXPECT_EQ(windows->first().pid, 77);
  EXPECT_FALSE(list.activate("0x11")) << "no wmctrl, no activation";
  qunsetenv("DISPLAY");
  EXPECT_FALSE(list.windows().has_value());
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
