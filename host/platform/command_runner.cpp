#include "platform/command_runner.h"

#include <QElapsedTimer>
#include <QProcess>

#include "services/privileged_launch.h"
#include "services/process_group.h"

namespace zt::host {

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
  kit::leadOwnProcessGroup(process);
  QElapsedTimer clock;
  clock.start();
  process.start(QIODevice::ReadWrite);
  if (!process.waitForStarted(-1)) {
    output.launchError = process.errorString();
    return output;
  }
  output.started = true;
  const qint64 leader = process.processId();
  const kit::ListedProcessGroup listed(leader);
  const qint64 wait = kit::effectiveDeadline(deadline).count();
  if (input) {
    process.write(*input);
    process.closeWriteChannel();
  }
  // waitForReadyRead/waitForFinished keep both pipes drained while the program runs.
  while (process.state() != QProcess::NotRunning) {
    process.waitForFinished(100);
    output.standardOutput += process.readAllStandardOutput();
    output.standardError += process.readAllStandardError();
    if (!output.timedOut && process.state() != QProcess::NotRunning && clock.elapsed() >= wait) {
      output.timedOut = true;
      output.deadline = std::chrono::ceil<std::chrono::seconds>(deadline);
      kit::sweepProcessGroup(leader);
      process.kill();
    }
  }
  kit::sweepProcessGroup(leader);
  output.standardOutput += process.readAllStandardOutput();
  output.standardError += process.readAllStandardError();
  output.crashed = process.exitStatus() == QProcess::CrashExit;
  output.exitCode = output.crashed ? -1 : process.exitCode();
  return output;
}

void endRunningPrograms() { kit::endAllProcessGroups(); }

QString locateSystemTool(const QString& name) { return kit::systemToolPath(name); }

}  // namespace zt::host
