#include "platform/command_runner.h"

#include <QProcess>

#include "services/privileged_launch.h"

namespace zt::host {

CommandOutput ProcessCommandRunner::run(const QString& program, const QStringList& arguments,
                                        const std::optional<QByteArray>& input) {
  CommandOutput output;
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setProcessChannelMode(QProcess::SeparateChannels);
  if (!input) process.setInputChannelMode(QProcess::ForwardedInputChannel);
  process.start(QIODevice::ReadWrite);
  if (!process.waitForStarted(-1)) {
    output.launchError = process.errorString();
    return output;
  }
  output.started = true;
  if (input) {
    process.write(*input);
    process.closeWriteChannel();
  }
  // waitForReadyRead/waitForFinished keep both pipes drained while the program runs.
  while (process.state() != QProcess::NotRunning) {
    process.waitForFinished(100);
    output.standardOutput += process.readAllStandardOutput();
    output.standardError += process.readAllStandardError();
  }
  output.standardOutput += process.readAllStandardOutput();
  output.standardError += process.readAllStandardError();
  output.crashed = process.exitStatus() == QProcess::CrashExit;
  output.exitCode = output.crashed ? -1 : process.exitCode();
  return output;
}

QString locateSystemTool(const QString& name) { return kit::systemToolPath(name); }

}  // namespace zt::host
