#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "features/cleaner/models/maintenance_action.h"
#include "features/cleaner/models/maintenance_result.h"

namespace zt::app::cleaner {

enum class ActionStatus { idle, running, success, error };

// One maintenance action as its card shows it.
struct MaintenanceActionState {
  ActionStatus status = ActionStatus::idle;
  std::optional<QDateTime> lastRun;         // the last successful run
  std::optional<QString> message;           // a successful run's message
  std::optional<QString> error;             // a failed run's error text
  std::optional<int> timeoutMinutes;        // set when the run was given up after its time-out
  std::optional<MaintenanceResult> result;  // the reply of the last run

  // A success's line: the reply's text, else the trimmed message; nullopt when blank.
  std::optional<QString> resultText(const AppLocalizations& l10n, const QString& platform) const;
  // A failure's line: the time-out text, else the reply's text, else the trimmed error;
  // nullopt when blank.
  std::optional<QString> errorText(const AppLocalizations& l10n, MaintenanceActionType action,
                                   const QString& platform) const;

  bool operator==(const MaintenanceActionState&) const = default;
};

}  // namespace zt::app::cleaner
