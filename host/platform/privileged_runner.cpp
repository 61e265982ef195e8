#include "platform/privileged_runner.h"

#include "channels/result_map.h"
#include "services/privileged_launch.h"

namespace zt::host {

QVariantMap PrivilegedRunner::run(const QString& program, const QStringList& arguments,
                                  std::chrono::milliseconds deadline, const QString& doneCode,
                                  const std::optional<QString>& doneMessage) {
  const kit::PrivilegedLaunch launch =
      kit::privilegedLaunch(program, arguments, kit::runsAsRoot(), pkexecPath_);
  if (!launch.possible()) {
    return commandNotFoundResult(launch.missing);
  }
  const CommandOutput output =
      runner_.run(launch.program, launch.arguments, std::nullopt,
                  launch.direct ? deadline : deadline + deadline::kAdminPrompt);
  const QString err = trimmedUtf8(output.standardError);
  switch (launch.end(output.started, !output.crashed, output.exitCode, err)) {
    case kit::PkexecEnd::dismissed:
      return resultMap(false, QStringLiteral("cancelledByUser"),
                       QStringLiteral("Authentication cancelled by user"));
    case kit::PkexecEnd::noPrompt:
      return resultMap(false, QStringLiteral("noAdminPrompt"),
                       QStringLiteral("No administrator prompt is available (no polkit agent)"),
                       err);
    case kit::PkexecEnd::notAuthorised:
      return resultMap(false, QStringLiteral("failed"),
                       err.isEmpty() ? QStringLiteral("Not authorised") : err, err);
    case kit::PkexecEnd::done:
    case kit::PkexecEnd::failed:
      break;
  }
  QVariantMap result = resultFromCommand(output);
  if (!result.value(QStringLiteral("success")).toBool()) return result;
  const QString out = trimmedUtf8(output.standardOutput);
  return resultMap(
      true, doneCode,
      doneMessage.value_or(out.isEmpty() ? QStringLiteral("Action completed successfully") : out),
      out);
}

}  // namespace zt::host
