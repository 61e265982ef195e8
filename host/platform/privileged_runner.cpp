#include "platform/privileged_runner.h"

#include "channels/result_map.h"

namespace zt::host {

namespace {
// pkexec's own exit statuses: the prompt was dismissed, or authorisation failed.
constexpr int kPromptDismissed = 126;
constexpr int kNotAuthorised = 127;
}  // namespace

QVariantMap PrivilegedRunner::run(const QString& program, const QStringList& arguments,
                                  const QString& doneCode,
                                  const std::optional<QString>& doneMessage) {
  if (pkexecPath_.isEmpty()) {
    return withArg(resultMap(false, QStringLiteral("commandNotFound"),
                             QStringLiteral("pkexec is not installed")),
                   QStringLiteral("pkexec"));
  }
  const CommandOutput output = runner_.run(pkexecPath_, QStringList{program} + arguments);
  if (output.started && !output.crashed && output.exitCode == kPromptDismissed) {
    return resultMap(false, QStringLiteral("cancelledByUser"),
                     QStringLiteral("Authentication cancelled by user"));
  }
  if (output.started && !output.crashed && output.exitCode == kNotAuthorised) {
    const QString err = trimmedUtf8(output.standardError);
    return resultMap(false, QStringLiteral("failed"),
                     err.isEmpty() ? QStringLiteral("Not authorised") : err, err);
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
