#include "background_apps/linux_background_apps.h"

#include <sys/types.h>

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <csignal>

namespace zt::host {

QList<BackgroundApp> selectBackgroundApps(const QList<ProcessInfo>& processes,
                                          const std::optional<QList<WindowInfo>>& windows, uint uid,
                                          qint64 ownPid) {
  QSet<qint64> visibleOwners, hiddenOwners;
  for (const WindowInfo& window : windows.value_or(QList<WindowInfo>())) {
    if (!window.normal) continue;
    (window.hidden ? hiddenOwners : visibleOwners).insert(window.pid);
  }
  QSet<qint64> sessionPids;
  for (const ProcessInfo& process : processes) {
    if (process.uid == uid && process.inGraphicalSession) sessionPids.insert(process.pid);
  }
  QList<BackgroundApp> apps;
  for (const ProcessInfo& process : processes) {
    if (!sessionPids.contains(process.pid) || process.hasTerminal || process.pid == ownPid)
      continue;
    if (sessionPids.contains(process.parentPid) || visibleOwners.contains(process.pid)) continue;
    if (process.executablePath.isEmpty() ||
        process.executablePath.startsWith(QLatin1String("/usr/libexec/")))
      continue;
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
    apps.append(app);
  }
  return apps;
}

bool PosixProcessSignaller::signal(qint64 pid, bool force) {
  if (pid <= 1) return false;
  return ::kill(static_cast<pid_t>(pid), force ? SIGKILL : SIGTERM) == 0;
}

QVariantList LinuxBackgroundApps::list() {
  QVariantList maps;
  for (const BackgroundApp& app :
       selectBackgroundApps(processes_->processes(), windows_->windows(), uid_, ownPid_)) {
    maps.append(toMap(app));
  }
  sortByMemory(maps);
  return maps;
}

bool LinuxBackgroundApps::quit(qint64 pid, bool force) { return signaller_->signal(pid, force); }

bool LinuxBackgroundApps::activate(qint64 pid) {
  const auto windows = windows_->windows();
  if (!windows) return false;
  for (const WindowInfo& window : *windows) {
    if (window.pid == pid && window.normal) return windows_->activate(window.id);
  }
  return false;
}

}  // namespace zt::host
