#include "features/security/services/probe_runner.h"

#include <QProcess>
#include <QPromise>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

#include "services/process_group.h"
#include "shared/utils/loop_task.h"

namespace zt::app::security {

namespace {

ProbeResult resultOf(ProbeResult::Outcome outcome) {
  ProbeResult result;
  result.outcome = outcome;
  return result;
}

}  // namespace

ProcessProbeRunner::ProcessProbeRunner(std::chrono::milliseconds limit, QStringList folders)
    : limit_(limit), folders_(std::move(folders)) {}

QStringList ProcessProbeRunner::systemFolders() {
  return {QStringLiteral("/usr/bin"), QStringLiteral("/bin"), QStringLiteral("/usr/sbin"),
          QStringLiteral("/sbin")};
}

QFuture<ProbeResult> ProcessProbeRunner::run(const QString& program, const QStringList& arguments) {
  const QString path = QStandardPaths::findExecutable(program, folders_);
  if (path.isEmpty()) return readyFuture(resultOf(ProbeResult::Outcome::missing));

  auto promise = std::make_shared<QPromise<ProbeResult>>();
  promise->start();
  auto* process = new QProcess();
  auto* limit = new QTimer(process);
  limit->setSingleShot(true);
  auto settled = std::make_shared<bool>(false);
  auto settle = [promise, process, settled](ProbeResult result) {
    if (std::exchange(*settled, true)) return;
    result.output = QString::fromUtf8(process->readAllStandardOutput());
    result.errorOutput = QString::fromUtf8(process->readAllStandardError());
    promise->addResult(std::move(result));
    promise->finish();
    process->deleteLater();
  };
  QObject::connect(process, &QProcess::finished, process,
                   [settle](int exitCode, QProcess::ExitStatus status) {
                     if (status == QProcess::CrashExit) {
                       settle(resultOf(ProbeResult::Outcome::failed));
                       return;
                     }
                     ProbeResult result = resultOf(ProbeResult::Outcome::finished);
                     result.exitCode = exitCode;
                     settle(std::move(result));
                   });
  QObject::connect(process, &QProcess::errorOccurred, process, [settle](QProcess::ProcessError e) {
    if (e == QProcess::FailedToStart) settle(resultOf(ProbeResult::Outcome::failed));
  });
  QObject::connect(limit, &QTimer::timeout, process, [settle, process] {
    settle(resultOf(ProbeResult::Outcome::timedOut));
    kit::killProcessGroup(*process);
  });
  // Parsers read the tools' own English wording.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  process->setProcessEnvironment(environment);
  process->setStandardInputFile(QProcess::nullDevice());
  kit::leadOwnProcessGroup(*process);
  process->start(path, arguments);
  limit->start(limit_);
  return promise->future();
}

}  // namespace zt::app::security
