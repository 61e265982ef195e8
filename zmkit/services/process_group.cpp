#include "services/process_group.h"

#include <unistd.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <memory>
#include <mutex>

namespace zt::kit {

namespace {

// Never destroyed: a pool thread may still be waiting on its program while the process ends.
struct ListedGroups {
  std::mutex mutex;
  QSet<qint64> leaders;
  bool ended = false;
};

ListedGroups& listedGroups() {
  static auto* groups = new ListedGroups();
  return *groups;
}

void killGroup(qint64 leader) { ::kill(static_cast<pid_t>(-leader), SIGKILL); }

// 0: no cap.
std::atomic<long long> gDeadlineCapMs{0};

}  // namespace

void prepareStart(QProcess& process, StartMode mode) {
  if (mode == StartMode::ownSession) {
    process.setChildProcessModifier([] { ::setsid(); });
  } else {
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
  }
}

void leadOwnProcessGroup(QProcess& process) { prepareStart(process, StartMode::ownGroup); }

void killProcessGroup(QProcess& process) {
  const qint64 pid = process.processId();
  if (pid > 0) killGroup(pid);
  process.kill();
}

void sweepProcessGroup(qint64 leader) {
  if (leader > 0) killGroup(leader);
}

void listProcessGroup(qint64 leader) {
  if (leader <= 0) return;
  std::lock_guard lock(listedGroups().mutex);
  listedGroups().leaders.insert(leader);
  if (listedGroups().ended) killGroup(leader);
}

void unlistProcessGroup(qint64 leader) {
  if (leader <= 0) return;
  std::lock_guard lock(listedGroups().mutex);
  listedGroups().leaders.remove(leader);
}

void endAllProcessGroups() {
  std::lock_guard lock(listedGroups().mutex);
  listedGroups().ended = true;
  for (const qint64 leader : listedGroups().leaders) killGroup(leader);
}

ListedProcessGroup::ListedProcessGroup(qint64 leader) : leader_(leader) {
  listProcessGroup(leader_);
}

ListedProcessGroup::~ListedProcessGroup() { unlistProcessGroup(leader_); }

std::chrono::milliseconds effectiveDeadline(std::chrono::milliseconds deadline) {
  const long long cap = gDeadlineCapMs.load();
  if (cap > 0 && deadline.count() > cap) return std::chrono::milliseconds(cap);
  return deadline;
}

ScopedDeadlineCap::ScopedDeadlineCap(std::chrono::milliseconds cap)
    : previous_(gDeadlineCapMs.exchange(cap.count())) {}

ScopedDeadlineCap::~ScopedDeadlineCap() { gDeadlineCapMs.store(previous_); }

WaitedRun runToEnd(const QString& program, const QStringList& arguments,
                   std::chrono::milliseconds deadline) {
  WaitedRun run;
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setStandardInputFile(QProcess::nullDevice());
  leadOwnProcessGroup(process);
  process.start(QIODevice::ReadOnly);
  if (!process.waitForStarted(-1)) {
    run.error = process.errorString();
    return run;
  }
  const qint64 leader = process.processId();
  const ListedProcessGroup listed(leader);
  QElapsedTimer clock;
  clock.start();
  const qint64 wait = effectiveDeadline(deadline).count();
  while (process.state() != QProcess::NotRunning) {
    process.waitForFinished(100);
    process.readAll();
    if (process.state() != QProcess::NotRunning && clock.elapsed() >= wait) {
      run.timedOut = true;
      sweepProcessGroup(leader);
      process.kill();
      process.waitForFinished(-1);
    }
  }
  sweepProcessGroup(leader);
  if (run.timedOut) {
    run.error = timedOutText(program, deadline);
  } else if (process.exitStatus() == QProcess::NormalExit) {
    run.exitCode = process.exitCode();
  } else {
    run.error = process.errorString();
  }
  return run;
}

bool launchInOwnSession(const QString& program, const QStringList& arguments,
                        std::chrono::milliseconds deadline,
                        std::function<void(const WaitedRun&)> ended) {
  auto* process = new QProcess();
  process->setProgram(program);
  process->setArguments(arguments);
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  prepareStart(*process, StartMode::ownSession);
  process->start(QIODevice::ReadOnly);
  if (!process->waitForStarted(-1)) {
    WaitedRun run;
    run.error = process->errorString();
    if (ended) ended(run);
    delete process;
    return false;
  }
  auto timedOut = std::make_shared<bool>(false);
  auto* limit = new QTimer(process);
  limit->setSingleShot(true);
  QObject::connect(limit, &QTimer::timeout, process, [process, timedOut] {
    *timedOut = true;
    process->kill();  // the launcher alone: its session runs on
  });
  QObject::connect(
      process, &QProcess::finished, process,
      [process, timedOut, ended, program, deadline](int code, QProcess::ExitStatus status) {
        WaitedRun run;
        run.timedOut = *timedOut;
        if (run.timedOut) {
          run.error = timedOutText(program, deadline);
        } else if (status == QProcess::NormalExit) {
          run.exitCode = code;
        } else {
          run.error = process->errorString();
        }
        if (ended) ended(run);
        process->deleteLater();
      });
  limit->start(effectiveDeadline(deadline));
  return true;
}

bool startOwnSession(const QString& program, const QStringList& arguments) {
  // startDetached starts the program in a session of its own and lets it go.
  return QProcess::startDetached(program, arguments);
}

QString timedOutText(const QString& program, std::chrono::milliseconds deadline) {
  return toolName(program) + QStringLiteral(" gave no answer within ") +
         QString::number(std::chrono::ceil<std::chrono::seconds>(deadline).count()) +
         QStringLiteral(" seconds and was stopped");
}

QString toolName(const QString& program) { return QFileInfo(program).fileName(); }

}  // namespace zt::kit
