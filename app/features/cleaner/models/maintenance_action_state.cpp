#include "features/cleaner/models/maintenance_action_state.h"

#include "l10n/app_localizations.h"

namespace zt::app::cleaner {
namespace {

std::optional<QString> nonBlank(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  const QString trimmed = text->trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  return trimmed;
}

}  // namespace

std::optional<QString> MaintenanceActionState::resultText(const AppLocalizations& l10n,
                                                          const QString& platform) const {
  if (result) {
    if (auto text = result->text(l10n, platform)) return text;
  }
  return nonBlank(message);
}

std::optional<QString> MaintenanceActionState::errorText(const AppLocalizations& l10n,
                                                         MaintenanceActionType action,
                                                         const QString& platform) const {
  if (timeoutMinutes) {
    return l10n.cleaner_maintTimedOut(maintenanceTitle(action, l10n, platform), *timeoutMinutes);
  }
  if (result) {
    if (auto text = result->text(l10n, platform)) return text;
  }
  return nonBlank(error);
}

}  // namespace zt::app::cleaner
