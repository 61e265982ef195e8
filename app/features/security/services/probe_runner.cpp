#include "features/security/services/probe_runner.h"

#include <QStandardPaths>

#include "shared/utils/loop_task.h"
#include "shared/utils/program_runner.h"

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
  // Parsers read the tools' own English wording.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  ProcessProgramRunner runner;
  return runner.start({path, arguments, static_cast<int>(limit_.count()), environment})
      .then([](const ProgramOutcome& outcome) {
        ProbeResult result = resultOf(ProbeResult::Outcome::failed);
        if (outcome.timedOut) {
          result.outcome = ProbeResult::Outcome::timedOut;
        } else if (outcome.started && outcome.exitCode >= 0) {
          result.outcome = ProbeResult::Outcome::finished;
          result.exitCode = outcome.exitCode;
        }
        result.output = outcome.output;
        result.errorOutput = outcome.errorOutput;
        return result;
      });
}

}  // namespace zt::app::security
