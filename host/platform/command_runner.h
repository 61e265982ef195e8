#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace zt::host {

// What one run of an outside program gave back.
struct CommandOutput {
  bool started = false;  // false: the program could not be started at all
  QString launchError;   // the system's description when it could not start
  int exitCode = -1;     // the exit status when it ended by itself
  bool crashed = false;  // ended by a signal instead of an exit
  // Still running at its deadline: it and everything it started were killed.
  bool timedOut = false;
  std::chrono::seconds deadline{0};  // the deadline it was given, when it timed out
  QString program;                   // the program as it was asked for
  QByteArray standardOutput;
  QByteArray standardError;
};

// The one way the host runs outside programs: a program by absolute path with a list of
// arguments handed over one by one (never a shell, never text spliced into a command
// line). Runs synchronously on the calling thread; callers are background tasks.
class CommandRunner {
 public:
  virtual ~CommandRunner() = default;

  // `input` absent: the program keeps the host's own standard input. Present (also when
  // empty): the program reads exactly these bytes and then end of input. The program runs
  // in a process group of its own; the whole group (the program and whatever it started) is
  // killed when the program is still running at its `deadline`, when it ended and left
  // something running there, and when the host closes.
  virtual CommandOutput run(const QString& program, const QStringList& arguments,
                            const std::optional<QByteArray>& input,
                            std::chrono::milliseconds deadline) = 0;
};

// QProcess-based runner; drains both output streams while the program runs.
class ProcessCommandRunner final : public CommandRunner {
 public:
  CommandOutput run(const QString& program, const QStringList& arguments,
                    const std::optional<QByteArray>& input = std::nullopt,
                    std::chrono::milliseconds deadline = kDefaultDeadline) override;

  // The deadline of a run on this runner that names none.
  static constexpr std::chrono::seconds kDefaultDeadline{30};
};

// Kills the process group of every program running, now and from now on (the host is
// going): what the host or the App started does not outlive them.
void endRunningPrograms();

// The absolute path of a system tool, looked up only in the system's own program folders
// (never the user's PATH or the working folder); empty when it is not installed.
QString locateSystemTool(const QString& name);

}  // namespace zt::host
