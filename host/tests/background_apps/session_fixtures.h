#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include "background_apps/linux_background_apps.h"
#include "support/host_test_support.h"

namespace zt::host::test {

// A process environment as /proc/<pid>/environ holds it: each entry ended by a NUL byte.
QByteArray environOf(const QStringList& entries);

// A /proc-like tree: stat, status, environ, cgroup and the exe link of each process. The
// machine booted at 1700000000 with 100 clock ticks a second.
class ProcTree {
 public:
  static constexpr double kBootTime = 1700000000;
  ProcTree();
  void addProcess(qint64 pid, const QString& comm, qint64 ppid, int tty, uint uid,
                  const QByteArray& environ, const QString& exe, qint64 rssKiB, qint64 cpuTicks,
                  qint64 startTicks, const QString& cgroup = QString());
  void removeProcess(qint64 pid);
  // Sets the CPU time (in clock ticks) and the thread count a process's stat shows.
  void setCpu(qint64 pid, qint64 cpuTicks, int threads);
  // Adds the processes of a recorded table (fixtures/background_apps/<name>.proc): one per
  // line, "pid | ppid | uid | tty | display | exe | comm | cgroup | rss KiB | start ticks",
  // display x11 (DISPLAY :0), wayland (DISPLAY and WAYLAND_DISPLAY), another X display
  // (":1") or "-", exe "-" when the link cannot be read. A process in a login session's own
  // scope carries its XDG_SESSION_ID.
  void addRecorded(const QString& name);
  QString path() const { return root_.path(); }

 private:
  void write(const QString& relative, const QByteArray& content);
  QTemporaryDir root_;
};

// Teaches the runner what xprop answered in a recorded session
// (fixtures/background_apps/<name>.xprop): "$ <arguments>" (with " => exit N" when it
// failed) followed by its output. The recordings were made on the machine "debian".
inline const QString kRecordingHost = QStringLiteral("debian");
void answerRecordedXprop(FakeCommandRunner& runner, const QString& name,
                         const QString& xprop = QStringLiteral("/usr/bin/xprop"));

// The environment of a desktop session of the given kind: "x11", "wayland", "none" (no
// display at all) or "xwayland" (a program of a Wayland session told to use XWayland:
// DISPLAY without WAYLAND_DISPLAY).
QProcessEnvironment sessionEnvironment(const QString& kind);

// The interval between the two CPU readings, passed at once: `seconds` said to have gone.
struct InstantInterval : SampleInterval {
  explicit InstantInterval(double seconds) : seconds(seconds) {}
  double wait() override { return seconds; }
  double seconds;
};
inline std::shared_ptr<SampleInterval> instantInterval(double seconds = 1.0) {
  return std::make_shared<InstantInterval>(seconds);
}

}  // namespace zt::host::test
