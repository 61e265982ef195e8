#include "features/tools/services/elevation.h"

#include "app_update/saved_file.h"
#include "core/shell/services/tarvo_platform.h"
#include "services/pkexec_end.h"
#include "shared/utils/file_picker.h"

namespace zt::app::tools {
namespace {

ElevationResult failed(const ProgramOutcome& outcome) {
  QString detail = outcome.errorOutput.trimmed();
  if (detail.isEmpty()) detail = outcome.output.trimmed();
  return {ElevationResult::Outcome::failed, detail};
}

}  // namespace

ElevationResult pkexecResult(const ProgramOutcome& outcome) {
  ElevationResult result = failed(outcome);
  switch (kit::pkexecEnd(outcome.started, !outcome.timedOut && outcome.exitCode >= 0,
                         outcome.exitCode, outcome.errorOutput)) {
    case kit::PkexecEnd::done:
      return {ElevationResult::Outcome::done, {}};
    case kit::PkexecEnd::dismissed:
      return {ElevationResult::Outcome::canceled, {}};
    case kit::PkexecEnd::noPrompt:
      result.outcome = ElevationResult::Outcome::noPrompt;
      break;
    case kit::PkexecEnd::notAuthorised:
      if (result.detail.isEmpty()) result.detail = QStringLiteral("Not authorised");
      break;
    case kit::PkexecEnd::failed:
      break;
  }
  return result;
}

ElevationResult appleScriptResult(const ProgramOutcome& outcome) {
  if (outcome.succeeded()) return {ElevationResult::Outcome::done, {}};
  const QString error = outcome.errorOutput.trimmed();
  if (error.contains(QLatin1String("User canceled")) ||
      error.contains(QLatin1String("dismissed")) || error.contains(QLatin1String("canceled"))) {
    return {ElevationResult::Outcome::canceled, {}};
  }
  return failed(outcome);
}

QFuture<ElevationResult> PkexecElevation::run(const QString& program,
                                              const QStringList& arguments) {
  return runner_->execute(QStringLiteral("pkexec"), QStringList{program} + arguments)
      .then([](const ProgramOutcome& outcome) { return pkexecResult(outcome); });
}

QString AppleScriptElevation::script(const QString& program, const QStringList& arguments) {
  QStringList words{kit::shellQuote(program)};
  for (const QString& argument : arguments) words << kit::shellQuote(argument);
  return QStringLiteral("do shell script \"") +
         file_picker::appleScriptString(words.join(QLatin1Char(' '))) +
         QStringLiteral("\" with administrator privileges");
}

QFuture<ElevationResult> AppleScriptElevation::run(const QString& program,
                                                   const QStringList& arguments) {
  return runner_
      ->execute(QStringLiteral("osascript"), {QStringLiteral("-e"), script(program, arguments)})
      .then([](const ProgramOutcome& outcome) { return appleScriptResult(outcome); });
}

std::shared_ptr<Elevation> platformElevation(TarvoPlatform platform,
                                             std::shared_ptr<ProgramRunner> runner) {
  switch (platform) {
    case TarvoPlatform::linux:
      return std::make_shared<PkexecElevation>(std::move(runner));
    case TarvoPlatform::macOS:
      return std::make_shared<AppleScriptElevation>(std::move(runner));
    case TarvoPlatform::windows:
      break;
  }
  return nullptr;
}

}  // namespace zt::app::tools
