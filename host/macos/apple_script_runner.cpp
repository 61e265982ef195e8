#include "macos/apple_script_runner.h"

#include "channels/result_map.h"
#include "platform/tool_deadlines.h"

namespace zt::host::macos {

QVariantMap AppleScriptRunner::run(const QString& script, const QString& doneCode,
                                   const std::optional<QString>& doneMessage,
                                   const QString& cancelMessage) {
  const CommandOutput output =
      runner_.run(osascript_, {QStringLiteral("-e"), script}, std::nullopt, deadline::kOsascript);
  if (!output.started) return resultFromCommand(output);
  const QString err = trimmedUtf8(output.standardError);
  if (output.crashed || output.exitCode != 0) {
    if (err.contains(QLatin1String("(-128)"))) {
      return resultMap(false, QStringLiteral("cancelledByUser"), cancelMessage);
    }
    return resultMap(false, QStringLiteral("failed"),
                     err.isEmpty() ? QStringLiteral("Unknown error") : err, err);
  }
  const QString out = trimmedUtf8(output.standardOutput);
  return resultMap(
      true, doneCode,
      doneMessage.value_or(out.isEmpty() ? QStringLiteral("Action completed successfully") : out),
      out);
}

QString escapeForAppleScript(const QString& text) {
  QString escaped = text;
  escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
  return escaped;
}

QString privilegedScript(const QString& shellCommand) {
  return QStringLiteral("do shell script \"") + escapeForAppleScript(shellCommand) +
         QStringLiteral("\" with administrator privileges");
}

QString shellQuote(const QString& text) {
  QString quoted = text;
  quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
  return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

}  // namespace zt::host::macos
