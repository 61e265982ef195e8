#include "shared/utils/program_runner.h"

#include <QProcess>
#include <QPromise>
#include <QTimer>
#include <memory>

namespace zt::app {

QFuture<std::optional<QString>> ProcessProgramRunner::run(const QString& program,
                                                          const QStringList& arguments) {
  auto promise = std::make_shared<QPromise<std::optional<QString>>>();
  promise->start();
  auto* process = new QProcess();
  auto finish = [promise, process](std::optional<QString> output) {
    if (promise->future().isFinished()) return;
    promise->addResult(std::move(output));
    promise->finish();
    process->deleteLater();
  };
  QObject::connect(process, &QProcess::finished, process,
                   [process, finish](int code, QProcess::ExitStatus status) {
                     if (status == QProcess::NormalExit && code == 0) {
                       finish(QString::fromUtf8(process->readAllStandardOutput()));
                     } else {
                       finish(std::nullopt);
                     }
                   });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, finish](QProcess::ProcessError error) {
                     if (error == QProcess::FailedToStart) finish(std::nullopt);
                     if (error == QProcess::Timedout || error == QProcess::Crashed) return;
                     if (process->state() == QProcess::NotRunning) finish(std::nullopt);
                   });
  QTimer::singleShot(timeLimitMs_, process, [process] {
    if (process->state() != QProcess::NotRunning) process->kill();
  });
  process->setProgram(program);
  process->setArguments(arguments);
  process->setStandardInputFile(QProcess::nullDevice());
  process->start(QIODevice::ReadOnly);
  return promise->future();
}

}  // namespace zt::app
