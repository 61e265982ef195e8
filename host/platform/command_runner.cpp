#include "platform/command_runner.h"

#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <csignal>
#include <mutex>

#include "services/privileged_launch.h"
#include "services/process_group.h"

namespace zt::host {

namespace {

// The process groups of the programs running with a deadline, and whether the host has ended
// them. Never destroyed: a pool thread may still be waiting on its program while the host
// shuts down.
struct RunningGroups {
  std::mutex mutex;
  QSet<qint64> groups;
  bool ended = false;
};

RunningGroups& runningGroups() {
  static auto* groups = new RunningGroups();
  return *groups;
}

// Keeps the program's group listed while it runs. A program that starts once the host has
// ended its programs (a pool thread that was already on its way) is ended at once.
class GroupListing {
 public:
  explicit GroupListing(qint64 group) : group_(group) {
    if (group_ <= 0) return;
    std::lock_guard lock(runningGroups().mutex);
    runningGroups().groups.insert(group_);
    if (runningGroups().ended) ::kill(static_cast<pid_t>(-group_), SIGKILL);
  }
  ~GroupListing() {
    if (group_ <= 0) return;
    std::lock_guard lock(runningGroups().mutex);
    runningGroups().groups.remove(group_);
  }
  GroupListing(const GroupListing&) = delete;
  GroupListing& operator=(const GroupListing&) = delete;

 private:
  qint64 group_;
};

}  // namespace

CommandOutput ProcessCommandRunner::run(const QString& program, const QStringList& arguments,
                                        const std::optional<QByteArray>& input,
                                        std::chrono::milliseconds deadline) {
  CommandOutput output;
  output.program = program;
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setProcessChannelMode(QProcess::SeparateChannels);
  if (!input) process.setInputChannelMode(QProcess::ForwardedInputChannel);
  const bool limited = deadline > kNoDeadline;
  if (limited) kit::leadOwnProcessGroup(process);
  QElapsedTimer clock;
  clock.start();
  process.start(QIODevice::ReadWrite);
  if (!process.waitForStarted(-1)) {
    output.launchError = process.errorString();
    return output;
  }
  output.started = true;
  const GroupListing listed(limited ? process.processId() : 0);
  if (input) {
    process.write(*input);
    process.closeWriteChannel();
  }
  // waitForReadyRead/waitForFinished keep both pipes drained while the program runs.
  while (process.state() != QProcess::NotRunning) {
    process.waitForFinished(100);
    output.standardOutput += process.readAllStandardOutput();
    output.standardError += process.readAllStandardError();
    if (limited && !output.timedOut && process.state() != QProcess::NotRunning &&
        clock.elapsed() >= deadline.count()) {
      output.timedOut = true;
      output.deadline = std::chrono::ceil<std::chrono::seconds>(deadline);
      kit::killProcessGroup(process);
    }
  }
  output.standardOutput += process.readAllStandardOutput();
  output.standardError += process.readAllStandardError();
  output.crashed = process.exitStatus() == QProcess::CrashExit;
  output.exitCode = output.crashed ? -1 : process.exitCode();
  return output;
}

void endRunningPrograms() {
  std::lock_guard lock(runningGroups().mutex);
  runningGroups().ended = true;
  for (const qint64 group : runningGroups().groups) ::kill(static_cast<pid_t>(-group), SIGKILL);
}

QString locateSystemTool(const QString& name) { return kit::systemToolPath(name); }

}  // namespace zt::host
