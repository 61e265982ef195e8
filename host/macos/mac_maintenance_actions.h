#pragma once

#include <QString>

#include "macos/apple_script_runner.h"
#include "maintenance/maintenance_actions.h"
#include "platform/command_runner.h"

namespace zt::host::macos {

// The macOS form of the maintenance actions: fixed shell commands behind the
// administrator prompt, plain tools, Mail's index and the Finder's Trash.
class MacMaintenanceActions final : public MaintenanceActions {
 public:
  MacMaintenanceActions(CommandRunner& runner, QString home)
      : runner_(runner), scripts_(runner), home_(std::move(home)) {}
  QVariantMap run(const QString& actionId) override;

 private:
  QVariantMap privileged(const QString& shellCommand, const QString& doneCode,
                         const std::optional<QString>& doneMessage = std::nullopt);
  QVariantMap resetDock();
  bool mailIsRunning();

  CommandRunner& runner_;
  AppleScriptRunner scripts_;
  QString home_;
};

}  // namespace zt::host::macos
