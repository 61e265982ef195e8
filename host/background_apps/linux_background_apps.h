#pragma once

#include <functional>
#include <memory>

#include "background_apps/background_apps_source.h"
#include "background_apps/process_table.h"
#include "background_apps/window_list.h"

namespace zt::host {

// Which processes count as background applications on Linux: the user's own processes of
// this display's session (DisplaySession: the host's display and login session) without a
// terminal, that are not system helpers (/usr/libexec), not part of the session itself, not
// the window manager, not the host, its parents or its children, and not a child of another
// such application (an application's helper processes fold into it), and that own no visible
// ordinary window. A process whose windows are all hidden is listed with isHidden true.
// Without a readable window list every process would look windowless, so there is no list:
// none; so too when the host's own session, the window manager or the owner of a visible
// window cannot be told.
std::optional<QList<BackgroundApp>> selectBackgroundApps(
    const QList<ProcessInfo>& processes, const std::optional<QList<WindowInfo>>& windows, uint uid,
    qint64 ownPid);

// Sends a process the terminate (or, forced, the kill) signal.
class ProcessSignaller {
 public:
  virtual ~ProcessSignaller() = default;
  // Holds on to the process `pid` first, then signals it only when `stillTheTarget` holds,
  // so that a pid reused in between is never signalled.
  virtual bool signal(qint64 pid, bool force, const std::function<bool()>& stillTheTarget) = 0;
};
class PosixProcessSignaller final : public ProcessSignaller {
 public:
  bool signal(qint64 pid, bool force, const std::function<bool()>& stillTheTarget) override;
};

class LinuxBackgroundApps final : public BackgroundAppsSource {
 public:
  LinuxBackgroundApps(std::shared_ptr<ProcessTable> processes, std::shared_ptr<WindowList> windows,
                      std::shared_ptr<ProcessSignaller> signaller, uint uid, qint64 ownPid)
      : processes_(std::move(processes)),
        windows_(std::move(windows)),
        signaller_(std::move(signaller)),
        uid_(uid),
        ownPid_(ownPid) {}

  std::optional<QList<BackgroundApp>> list() override;
  bool quit(const BackgroundApp& app, bool force) override;
  bool activate(const BackgroundApp& app) override;

 private:
  // Whether `app` is, read afresh, still listed as the same process.
  bool stillListed(const BackgroundApp& app, const std::optional<QList<WindowInfo>>& windows);

  std::shared_ptr<ProcessTable> processes_;
  std::shared_ptr<WindowList> windows_;
  std::shared_ptr<ProcessSignaller> signaller_;
  uint uid_;
  qint64 ownPid_;
};

}  // namespace zt::host
