#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

#include "platform/command_runner.h"

namespace zt::host::macos {

// Runs AppleScript text through /usr/bin/osascript (program + "-e" + script, no shell).
// The script host reports a dismissed password or permission dialog as error -128.
class AppleScriptRunner {
 public:
  explicit AppleScriptRunner(CommandRunner& runner,
                             QString osascript = QStringLiteral("/usr/bin/osascript"))
      : runner_(runner), osascript_(std::move(osascript)) {}

  // The script's outcome as a result map. A script that cannot even be compiled is a
  // failure like any other script error, never a success without output.
  QVariantMap run(const QString& script, const QString& doneCode,
                  const std::optional<QString>& doneMessage, const QString& cancelMessage);

 private:
  CommandRunner& runner_;
  QString osascript_;
};

// `do shell script "<command>" with administrator privileges` for a fixed command text.
QString privilegedScript(const QString& shellCommand);

// Text for inside an AppleScript string literal: backslashes doubled first, then double
// quotes escaped.
QString escapeForAppleScript(const QString& text);

// Single-quotes a text for the POSIX shell: each ' becomes '\'' and the whole is wrapped.
QString shellQuote(const QString& text);

}  // namespace zt::host::macos
