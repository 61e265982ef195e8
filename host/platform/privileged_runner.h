#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

#include "platform/command_runner.h"
#include "platform/tool_deadlines.h"

namespace zt::host {

// Runs one fixed program with a fixed argument list as the administrator: directly when
// the host already runs as root, else through the desktop's administrator prompt
// (pkexec). The program and every argument are handed over as separate arguments; no
// shell ever sees them.
class PrivilegedRunner {
 public:
  explicit PrivilegedRunner(CommandRunner& runner, QString pkexecPath = locateSystemTool("pkexec"))
      : runner_(runner), pkexecPath_(std::move(pkexecPath)) {}

  // Success answers `doneCode` with `doneMessage`, else the tool's output or "Action
  // completed successfully"; a dismissed prompt answers "cancelledByUser", a desktop
  // without a polkit agent (or polkit) "noAdminPrompt", and a missing pkexec
  // "commandNotFound" naming it.
  // `deadline` is the tool's own; the administrator prompt's time comes on top.
  QVariantMap run(const QString& program, const QStringList& arguments,
                  std::chrono::milliseconds deadline, const QString& doneCode,
                  const std::optional<QString>& doneMessage = std::nullopt);

 private:
  CommandRunner& runner_;
  QString pkexecPath_;
};

}  // namespace zt::host
