#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

class QProcess;

namespace zt::kit {

// How a child starts. `ownGroup`: it leads a process group of its own, so that whatever it
// starts can be ended with it. `ownSession`: a launcher of what the user asked to open
// (an application, a folder, a link): it leads a session of its own, so that what it starts
// outlives us; only the launcher itself is ever ended.
enum class StartMode { ownGroup, ownSession };

// Sets the child up as `mode` says. Call before QProcess::start.
void prepareStart(QProcess& process, StartMode mode);

// Starts the process as the leader of a process group of its own (prepareStart, ownGroup).
void leadOwnProcessGroup(QProcess& process);

// Kills the process's whole group (the process and everything it started there), then the
// process itself should it have left the group.
void killProcessGroup(QProcess& process);

// Kills what is left of a group whose leader has ended (a child it left running there).
void sweepProcessGroup(qint64 leader);

// The process groups that end with this program. A group listed after endAllProcessGroups
// ran (a start already on its way while the program closes) is ended at once.
void listProcessGroup(qint64 leader);
void unlistProcessGroup(qint64 leader);
// Kills every listed group, now and from now on: nothing we started outlives us.
void endAllProcessGroups();

// Keeps a group listed for as long as it lives.
class ListedProcessGroup {
 public:
  explicit ListedProcessGroup(qint64 leader);
  ~ListedProcessGroup();
  ListedProcessGroup(const ListedProcessGroup&) = delete;
  ListedProcessGroup& operator=(const ListedProcessGroup&) = delete;

 private:
  qint64 leader_;
};

// How long a run with this deadline really waits: the deadline itself, or less while a
// test caps every wait (ScopedDeadlineCap). What a failure tells is always the deadline.
std::chrono::milliseconds effectiveDeadline(std::chrono::milliseconds deadline);

// Caps every run's wait for its lifetime, so that tests of a hanging tool stay short.
class ScopedDeadlineCap {
 public:
  explicit ScopedDeadlineCap(std::chrono::milliseconds cap);
  ~ScopedDeadlineCap();
  ScopedDeadlineCap(const ScopedDeadlineCap&) = delete;
  ScopedDeadlineCap& operator=(const ScopedDeadlineCap&) = delete;

 private:
  long long previous_;
};

// One run to its end on the calling thread, in a group of its own ended at the deadline:
// its exit code, or why it has none (could not start, crashed, or stopped at the deadline).
struct WaitedRun {
  std::optional<int> exitCode;
  bool timedOut = false;
  QString error;
};
WaitedRun runToEnd(const QString& program, const QStringList& arguments,
                   std::chrono::milliseconds deadline);

// Starts a launcher of what the user asked to open in a session of its own (StartMode
// ownSession) and returns at once; false when it could not be started. The launcher has its
// deadline like any tool: one still running then is ended alone, and what it started runs
// on, now and after we close. `ended` hears how the launcher ended, on the event loop.
bool launchInOwnSession(const QString& program, const QStringList& arguments,
                        std::chrono::milliseconds deadline,
                        std::function<void(const WaitedRun&)> ended = {});

// Starts what the user asked to open that is no launcher but the program itself (an
// application's own command, an AppImage): in a session of its own, never waited on, never
// ended by us. False when it could not be started.
bool startOwnSession(const QString& program, const QStringList& arguments);

// The text of a run stopped at its deadline: "<tool> gave no answer within <n> seconds and
// was stopped" (logs; what a page shows comes from its catalogue).
QString timedOutText(const QString& program, std::chrono::milliseconds deadline);

// The tool's name as a failure tells it: the program's file name.
QString toolName(const QString& program);

}  // namespace zt::kit
