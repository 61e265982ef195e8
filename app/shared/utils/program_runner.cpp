#include "shared/utils/program_runner.h"

#include <QProcess>
#include <QPromise>
#include <QTimer>
#include <memory>

#include "services/process_group.h"

namespace zt::app {

QFuture<ProgramOutcome> ProgramRunner::execute(const QString& program, const QStringList& arguments,
                                               int timeLimitMs) {
  (void)timeLimitMs;
  return run(program, arguments).then([](const std::optional<QString>& output) {
    ProgramOutcome outcome;
    outcome.started = output.has_value();
    outcome.exitCode = output ? 0 : -1;
    outcome.output = output.value_or(QString());
    return outcome;
  });
}

QFuture<std::optional<QString>> ProcessProgramRunner::run(const QString& program,
                                                          const QStringList& arguments) {
  return execute(program, arguments, timeLimitMs_).then([](const ProgramOutcome& outcome) {
    return outcome.succeeded() ? std::optional<QString>(outcome.output) : std::nullopt;
  });
}

QFuture<ProgramOutcome> ProcessProgramRunner::execute(const QString& program,
                                                      const QStringList& arguments,
                                                      int timeLimitMs) {
  auto promise = std::make_shared<QPromise<ProgramOutcome>>();
  promise->start();
  auto* process = new QProcess();
  auto timedOut = std::make_shared<bool>(false);
  auto finish = [promise, process](ProgramOutcome outcome) {
    if (promise->future().isFinished()) return;
    promise->addResult(std::move(outcome));
    promise->finish();
    process->deleteLater();
  };
  QObject::connect(process, &QProcess::finished, process,
                   [process, finish, timedOut](int code, QProcess::ExitStatus status) {
                     ProgramOutcome outcome;
                     outcome.started = true;
                     outcome.timedOut = *timedOut;
                     outcome.exitCode = status == QProcess::NormalExit ? code : -1;
                     outcome.output = QString::fromUtf8(process->readAllStandardOutput());
                     outcome.errorOutput = QString::fromUtf8(process->readAllStandardError());
                     finish(std::move(outcome));
                   });
  QObject::connect(
      process, &QProcess::errorOccurred, process, [process, finish](QProcess::ProcessError error) {
        if (error == QProcess::Timedout || error == QProcess::Crashed) return;
        if (error == QProcess::FailedToStart || process->state() == QProcess::NotRunning) {
          ProgramOutcome outcome;
          outcome.errorOutput = process->errorString();
          finish(std::move(outcome));
        }
      });
  // A program still running at its limit is ended with everything it started.
  if (timeLimitMs > 0) {
    QTimer::singleShot(timeLimitMs, process, [process, timedOut] {
      if (process->state() == QProcess::NotRunning) return;
      *timedOut = true;
      kit::killProcessGroup(*process);
    });
    kit::leadOwnProcessGroup(*process);
  }
  process->setProgram(program);
  process->setArguments(arguments);
  process->setStandardInputFile(QProcess::nullDevice());
  process->start(QIODevice::ReadOnly);
  return promise->future();
}

}  // namespace zt::app
