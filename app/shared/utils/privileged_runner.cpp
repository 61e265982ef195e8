#include "shared/utils/privileged_runner.h"

#include "app_update/saved_file.h"
#include "core/shell/services/tarvo_platform.h"
#include "services/privileged_launch.h"
#include "services/process_group.h"
#include "shared/utils/file_picker.h"

namespace zt::app {
namespace {

PrivilegedResult failed(const ProgramOutcome& outcome) {
  if (outcome.timedOut) {
    return {PrivilegedResult::Outcome::failed,
            kit::timedOutText(outcome.program, std::chrono::milliseconds(outcome.timeLimitMs))};
  }
  QString detail = outcome.errorOutput.trimmed();
  if (detail.isEmpty()) detail = outcome.output.trimmed();
  return {PrivilegedResult::Outcome::failed, detail};
}

}  // namespace

PrivilegedResult linuxPrivilegedResult(const kit::PrivilegedLaunch& launch,
                                       const ProgramOutcome& outcome) {
  PrivilegedResult result = failed(outcome);
  switch (launch.end(outcome.started, !outcome.timedOut && outcome.exitCode >= 0, outcome.exitCode,
                     outcome.errorOutput)) {
    case kit::PkexecEnd::done:
      return {PrivilegedResult::Outcome::done, {}};
    case kit::PkexecEnd::dismissed:
      return {PrivilegedResult::Outcome::canceled, {}};
    case kit::PkexecEnd::noPrompt:
      result.outcome = PrivilegedResult::Outcome::noPrompt;
      break;
    case kit::PkexecEnd::notAuthorised:
      if (result.detail.isEmpty()) result.detail = QStringLiteral("Not authorised");
      break;
    case kit::PkexecEnd::failed:
      break;
  }
  return result;
}

PrivilegedResult appleScriptResult(const ProgramOutcome& outcome) {
  if (outcome.succeeded()) return {PrivilegedResult::Outcome::done, {}};
  const QString error = outcome.errorOutput.trimmed();
  if (error.contains(QLatin1String("User canceled")) ||
      error.contains(QLatin1String("dismissed")) || error.contains(QLatin1String("canceled"))) {
    return {PrivilegedResult::Outcome::canceled, {}};
  }
  return failed(outcome);
}

LinuxPrivilegedRunner::LinuxPrivilegedRunner(std::shared_ptr<ProgramRunner> runner,
                                             QString pkexecPath)
    : runner_(std::move(runner)), pkexecPath_(std::move(pkexecPath)) {}

QString LinuxPrivilegedRunner::installedPkexec() {
  return kit::systemToolPath(QStringLiteral("pkexec"));
}

QFuture<PrivilegedResult> LinuxPrivilegedRunner::run(const QString& program,
                                                     const QStringList& arguments) {
  const kit::PrivilegedLaunch launch =
      kit::privilegedLaunch(program, arguments, kit::runsAsRoot(), pkexecPath_);
  if (!launch.possible()) {
    return QtFuture::makeReadyFuture(
        PrivilegedResult{PrivilegedResult::Outcome::missingProgram, launch.missing});
  }
  return runner_->execute(launch.program, launch.arguments, kTimeLimitMs)
      .then([launch](const ProgramOutcome& outcome) {
        return linuxPrivilegedResult(launch, outcome);
      });
}

QString AppleScriptPrivilegedRunner::script(const QString& program, const QStringList& arguments) {
  QStringList words{kit::shellQuote(program)};
  for (const QString& argument : arguments) words << kit::shellQuote(argument);
  return QStringLiteral("do shell script \"") +
         file_picker::appleScriptString(words.join(QLatin1Char(' '))) +
         QStringLiteral("\" with administrator privileges");
}

QFuture<PrivilegedResult> AppleScriptPrivilegedRunner::run(const QString& program,
                                                           const QStringList& arguments) {
  return runner_
      ->execute(QStringLiteral("osascript"), {QStringLiteral("-e"), script(program, arguments)},
                LinuxPrivilegedRunner::kTimeLimitMs)
      .then([](const ProgramOutcome& outcome) { return appleScriptResult(outcome); });
}

std::shared_ptr<PrivilegedRunner> platformPrivilegedRunner(TarvoPlatform platform,
                                                           std::shared_ptr<ProgramRunner> runner) {
  switch (platform) {
    case TarvoPlatform::linux:
      return std::make_shared<LinuxPrivilegedRunner>(std::move(runner));
    case TarvoPlatform::macOS:
      return std::make_shared<AppleScriptPrivilegedRunner>(std::move(runner));
    case TarvoPlatform::windows:
      break;
  }
  return nullptr;
}

}  // namespace zt::app
