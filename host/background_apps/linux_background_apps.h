#pragma once

#include <functional>
#include <memory>

#include "background_apps/background_apps_source.h"
#include "background_apps/process_table.h"
#include "background_apps/window_list.h"

namespace zt::host {

// Which processes count as background applications on Linux: the user's own processes of
// this display's session (DisplaySession: the host's display and login session) without a
// terminal, that are not system helpers (/usr/libexec), not part of the session itself nor the
// desktop's own programs by their kind (isSessionProgram), not
// the window manager, not the host, its parents or its children, and not a child of another
// such application (an application's helper processes fold into it), and that own no visible
// ordinary window. A process whose windows are all hidden is listed with isHidden true.
// Without a readable window list every process would look windowless, so there is no list:
// none; so too when the host's own session, the window manager or the owner of a visible
// window cannot be told. The CPU shares are left at 0: they need two readings.
AppListing selectBackgroundApps(const QList<ProcessInfo>& processes,
                                const std::optional<QList<WindowInfo>>& windows, uint uid,
                                qint64 ownPid);

// The CPU share of `process` between two readings, 100 for one processor kept busy, as top
// shows it: from its reading in `before` when that is the same process, over the time between
// its two readings (`seconds`, the interval between the two walks, where they carry no time),
// else since it started (within the interval). Never more than 100 for each of its threads.
double cpuShareBetween(const QList<ProcessInfo>& before, const ProcessInfo& process,
                       double seconds);

// Waits between the two readings of the processes' CPU time.
class SampleInterval {
 public:
  virtual ~SampleInterval() = default;
  // Waits, and answers the seconds that passed.
  virtual double wait() = 0;
};
class SleepingInterval final : public SampleInterval {
 public:
  double wait() override;
};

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
  LinuxBackgroundApps(
      std::shared_ptr<ProcessTable> processes, std::shared_ptr<WindowList> windows,
      std::shared_ptr<ProcessSignaller> signaller, uint uid, qint64 ownPid,
      std::shared_ptr<SampleInterval> interval = std::make_shared<SleepingInterval>())
      : processes_(std::move(processes)),
        windows_(std::move(windows)),
        signaller_(std::move(signaller)),
        interval_(std::move(interval)),
        uid_(uid),
        ownPid_(ownPid) {}

  // Reads the processes twice, an interval apart, for the CPU shares.
  AppListing list() override;
  bool quit(const BackgroundApp& app, bool force) override;
  // Brings the first ordinary window of `app` to the front.
  bool activate(const BackgroundApp& app) override;
  QString missingActivationTool() const override;

 private:
  // Whether `app` is, read afresh, still listed as the same process.
  bool stillListed(const BackgroundApp& app, const QList<ProcessInfo>& processes,
                   const std::optional<QList<WindowInfo>>& windows);

  std::shared_ptr<ProcessTable> processes_;
  std::shared_ptr<WindowList> windows_;
  std::shared_ptr<ProcessSignaller> signaller_;
  std::shared_ptr<SampleInterval> interval_;
  uint uid_;
  qint64 ownPid_;
};

}  // namespace zt::host
