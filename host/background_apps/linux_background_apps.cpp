#include "background_apps/linux_background_apps.h"

#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include "background_apps/display_session.h"
#include "background_apps/session_programs.h"
#include "cpu_share/cpu_share.h"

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
  bool descendsFromAny(qint64 pid, const QSet<qint64>& ancestors) const {
    return lineOf(pid).intersects(ancestors);
  }

 private:
  QHash<qint64, qint64> parents_;
};

// Whether a name that a window gives for its program (its class, its command's program, the
// window manager's name) names the process: its executable's or its process name, in any
// case, blanks read as dashes ("GNOME Shell" is gnome-shell), a version or flavour after a
// dash or underscore ("gimp" is gimp-2.10, "KWin" is kwin_x11), and the process name cut at
// 15 characters as the kernel keeps it.
bool namesProgram(const QString& windowName, const ProcessInfo& process) {
  QString name = windowName.trimmed().toLower();
  name.replace(QLatin1Char(' '), QLatin1Char('-'));
  if (name.isEmpty()) return false;
  for (const QString& program :
       {QFileInfo(process.executablePath).fileName().toLower(), process.name.toLower()}) {
    if (program.isEmpty()) continue;
    if (program == name || program.startsWith(name + QLatin1Char('-')) ||
        program.startsWith(name + QLatin1Char('_')) ||
        (program.size() == 15 && name.startsWith(program)))
      return true;
  }
  return false;
}

// The processes that own a window: the one it names, or, for a window that names none, those
// whose program its other names name.
QSet<qint64> ownersOf(const WindowInfo& window, const QList<ProcessInfo>& processes) {
  if (window.pid > 0) return {window.pid};
  QSet<qint64> owners;
  for (const ProcessInfo& process : processes) {
    for (const QString& name : window.programNames) {
      if (namesProgram(name, process)) owners.insert(process.pid);
    }
  }
  return owners;
}

struct WindowOwners {
  QSet<qint64> visible, hidden, windowManager;
};

// Who owns the desktop's windows. None when the window manager or the owner of a visible
// window cannot be told: any process might be it.
std::optional<WindowOwners> windowOwners(const QList<WindowInfo>& windows,
                                         const QList<ProcessInfo>& processes) {
  WindowOwners owners;
  for (const WindowInfo& window : windows) {
    if (window.remote) continue;
    const QSet<qint64> found = ownersOf(window, processes);
    if (found.isEmpty()) {
      if (window.windowManager || (window.normal && !window.hidden)) return std::nullopt;
      continue;
    }
    if (window.windowManager) {
      owners.windowManager += found;
    } else if (window.normal) {
      (window.hidden ? owners.hidden : owners.visible) += found;
    }
  }
  return owners;
}

}  // namespace

AppListing selectBackgroundApps(const QList<ProcessInfo>& processes,
                                const std::optional<QList<WindowInfo>>& windows, uint uid,
                                qint64 ownPid) {
  if (!windows) return AppListing::none(Unlisted::windowList);
  const auto own =
      std::find_if(processes.cbegin(), processes.cend(),
                   [ownPid](const ProcessInfo& process) { return process.pid == ownPid; });
  if (own == processes.cend()) return AppListing::none(Unlisted::session);
  const std::optional<DisplaySession> session = DisplaySession::of(*own);
  if (!session) return AppListing::none(Unlisted::session);
  const std::optional<WindowOwners> owners = windowOwners(*windows, processes);
  if (!owners) return AppListing::none(Unlisted::windowList);
  const ProcessTree tree(processes);
  const QSet<qint64> ownLine = tree.lineOf(ownPid);
  QSet<qint64> portals;
  for (const ProcessInfo& process : processes) {
    if (isPortal(process)) portals.insert(process.pid);
  }
  QHash<qint64, const ProcessInfo*> byPid;
  for (const ProcessInfo& process : processes) byPid.insert(process.pid, &process);
  QSet<qint64> candidates;
  for (const ProcessInfo& process : processes) {
    if (process.uid != uid || !session->holds(process) || process.hasTerminal) continue;
    if (process.executablePath.isEmpty() ||
        process.executablePath.startsWith(QLatin1String("/usr/libexec/")))
      continue;
    if (ownLine.contains(process.pid) || tree.descendsFrom(process.pid, ownPid)) continue;
    if (owners->windowManager.contains(process.pid)) continue;
    if (tree.descendsFromAny(process.pid, portals)) continue;  // a portal or its helper
    if (!isSessionProgram(process, byPid.value(process.parentPid, nullptr)))
      candidates.insert(process.pid);
  }
  QList<BackgroundApp> apps;
  for (const ProcessInfo& process : processes) {
    if (!candidates.contains(process.pid) || candidates.contains(process.parentPid)) continue;
    if (owners->visible.contains(process.pid)) continue;
    const QString name =
        process.name.isEmpty() ? QFileInfo(process.executablePath).fileName() : process.name;
    if (name.isEmpty()) continue;
    BackgroundApp app;
    app.pid = process.pid;
    app.name = name;
    app.bundlePath = process.executablePath;
    app.memoryBytes = process.residentBytes;
    app.isHidden = owners->hidden.contains(process.pid);
    app.hasWindow = app.isHidden;  // its visible windows would have kept it off the list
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

double cpuShareBetween(const QList<ProcessInfo>& before, const ProcessInfo& process,
                       double seconds) {
  const helpers::CpuTimeReading now{process.cpuSeconds, process.readAtSeconds};
  const auto earlier = std::find_if(before.cbegin(), before.cend(), [&](const ProcessInfo& seen) {
    return seen.pid == process.pid && seen.startTicks == process.startTicks;
  });
  const auto threads = static_cast<std::uint32_t>(std::max(process.threads, 0));
  if (earlier != before.cend()) {
    return helpers::cpu_share_percent({earlier->cpuSeconds, earlier->readAtSeconds}, now, seconds,
                                      threads);
  }
  // Started within the interval: all it used, over the time since it started.
  const double since = std::min(process.uptimeSeconds, seconds);
  const double startedAt = process.readAtSeconds > 0 ? process.readAtSeconds - since : 0;
  return helpers::cpu_share_percent({0, startedAt}, now, since, threads);
}

double SleepingInterval::wait() {
  constexpr auto kInterval = std::chrono::seconds(1);
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(kInterval);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

AppListing LinuxBackgroundApps::list() {
  const QList<ProcessInfo> before = processes_->processes();
  const double seconds = interval_->wait();
  const QList<ProcessInfo> processes = processes_->processes();
  AppListing apps = selectBackgroundApps(processes, windows_->windows(), uid_, ownPid_);
  if (!apps) return apps;
  for (BackgroundApp& app : *apps) {
    const auto process = std::find_if(processes.cbegin(), processes.cend(),
                                      [&app](const ProcessInfo& p) { return p.pid == app.pid; });
    if (process != processes.cend()) app.cpuPercent = cpuShareBetween(before, *process, seconds);
  }
  return apps;
}

bool LinuxBackgroundApps::stillListed(const BackgroundApp& app, const QList<ProcessInfo>& processes,
                                      const std::optional<QList<WindowInfo>>& windows) {
  const AppListing current = selectBackgroundApps(processes, windows, uid_, ownPid_);
  if (!current) return false;
  return std::any_of(current->cbegin(), current->cend(), [&app](const BackgroundApp& listed) {
    return listed.pid == app.pid && listed.startTicks == app.startTicks;
  });
}

bool LinuxBackgroundApps::quit(const BackgroundApp& app, bool force) {
  return signaller_->signal(app.pid, force, [this, &app] {
    return stillListed(app, processes_->processes(), windows_->windows());
  });
}

bool LinuxBackgroundApps::activate(const BackgroundApp& app) {
  const auto windows = windows_->windows();
  const QList<ProcessInfo> processes = processes_->processes();
  if (!windows || !stillListed(app, processes, windows)) return false;
  for (const WindowInfo& window : *windows) {
    if (window.normal && !window.remote && ownersOf(window, processes).contains(app.pid))
      return windows_->activate(window.id);
  }
  return false;
}

QString LinuxBackgroundApps::missingActivationTool() const {
  return windows_->activationTool().isEmpty() ? QStringLiteral("wmctrl") : QString();
}

}  // namespace zt::host
