#include "background_apps/linux_background_apps.h"

#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <cerrno>
#include <csignal>

#include "background_apps/session_programs.h"

namespace zt::host {

namespace {

// Through syscall(): the C library's own wrappers are declared without C linkage in some
// versions of its header.
int openPidfd(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }
bool sendThroughPidfd(int pidfd, int sig) {
  return ::syscall(SYS_pidfd_send_signal, pidfd, sig, nullptr, 0) == 0;
}

class ProcessTree {
 public:
  explicit ProcessTree(const QList<ProcessInfo>& processes) {
    for (const ProcessInfo& process : processes) parents_.insert(process.pid, process.parentPid);
  }
  // `pid` and every process above it.
  QSet<qint64> lineOf(qint64 pid) const {
    QSet<qint64> line;
    while (pid > 0 && !line.contains(pid)) {
      line.insert(pid);
      pid = parents_.value(pid, 0);
    }
    return line;
  }
  bool descendsFrom(qint64 pid, qint64 ancestor) const { return lineOf(pid).contains(ancestor); }

 private:
  QHash<qint64, qint64> parents_;
};

}  // namespace

std::optional<QList<BackgroundApp>> selectBackgroundApps(
    const QList<ProcessInfo>& processes, const std::optional<QList<WindowInfo>>& windows, uint uid,
    qint64 ownPid) {
  if (!windows) return std::nullopt;
  QSet<qint64> visibleOwners, hiddenOwners;
  for (const WindowInfo& window : *windows) {
    if (!window.normal) continue;
    (window.hidden ? hiddenOwners : visibleOwners).insert(window.pid);
  }
  const ProcessTree tree(processes);
  const QSet<qint64> ownLine = tree.lineOf(ownPid);
  QSet<qint64> candidates;
  for (const ProcessInfo& process : processes) {
    if (process.uid != uid || !process.inGraphicalSession || process.hasTerminal) continue;
    if (process.executablePath.isEmpty() ||
        process.executablePath.startsWith(QLatin1String("/usr/libexec/")))
      continue;
    if (ownLine.contains(process.pid) || tree.descendsFrom(process.pid, ownPid)) continue;
    if (!isSessionProgram(process)) candidates.insert(process.pid);
  }
  QList<BackgroundApp> apps;
  for (const ProcessInfo& process : processes) {
    if (!candidates.contains(process.pid) || candidates.contains(process.parentPid)) continue;
    if (visibleOwners.contains(process.pid)) continue;
    const QString name =
        process.name.isEmpty() ? QFileInfo(process.executablePath).fileName() : process.name;
    if (name.isEmpty()) continue;
    BackgroundApp app;
    app.pid = process.pid;
    app.name = name;
    app.bundlePath = process.executablePath;
    app.cpuPercent = process.cpuPercent;
    app.memoryBytes = process.residentBytes;
    app.isHidden = hiddenOwners.contains(process.pid);
    app.uptimeSeconds = process.uptimeSeconds;
    app.startTicks = process.startTicks;
    apps.append(app);
  }
  return apps;
}

bool PosixProcessSignaller::signal(qint64 pid, bool force,
                                   const std::function<bool()>& stillTheTarget) {
  if (pid <= 1) return false;
  const int sig = force ? SIGKILL : SIGTERM;
  // A pidfd keeps naming the process it was opened on even when the pid is reused.
  const int pidfd = openPidfd(static_cast<pid_t>(pid));
  if (pidfd < 0) {
    if (errno != ENOSYS) return false;  // gone, or not ours to signal
    return stillTheTarget() && ::kill(static_cast<pid_t>(pid), sig) == 0;
  }
  const bool sent = stillTheTarget() && sendThroughPidfd(pidfd, sig);
  ::close(pidfd);
  return sent;
}

std::optional<QList<BackgroundApp>> LinuxBackgroundApps::list() {
  return selectBackgroundApps(processes_->processes(), windows_->windows(), uid_, ownPid_);
}

bool LinuxBackgroundApps::stillListed(const BackgroundApp& app,
                                      const std::optional<QList<WindowInfo>>& windows) {
  const auto current = selectBackgroundApps(processes_->processes(), windows, uid_, ownPid_);
  if (!current) return false;
  return std::any_of(current->cbegin(), current->cend(), [&app](const BackgroundApp& listed) {
    return listed.pid == app.pid && listed.startTicks == app.startTicks;
  });
}

bool LinuxBackgroundApps::quit(const BackgroundApp& app, bool force) {
  return signaller_->signal(app.pid, force,
                            [this, &app] { return stillListed(app, windows_->windows()); });
}

bool LinuxBackgroundApps::activate(const BackgroundApp& app) {
  const auto windows = windows_->windows();
  if (!windows || !stillListed(app, windows)) return false;
  for (const WindowInfo& window : *windows) {
    if (window.pid == app.pid && window.normal) return windows_->activate(window.id);
  }
  return false;
}

}  // namespace zt::host
