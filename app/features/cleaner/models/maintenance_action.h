#pragma once

#include <QList>
#include <QString>
#include <chrono>

#include "core/records/maintenance_action_type.h"

namespace zt::app {
// Declared here rather than included: moc reads this header and takes "linux" for the
// compiler's macro.
enum class TarvoPlatform;
TarvoPlatform currentPlatform();
}  // namespace zt::app

namespace zt::app::cleaner {

using records::kMaintenanceActions;
using records::MaintenanceActionType;
using records::maintenanceTitle;

enum class MaintenanceRisk { safe, moderate };

// The action's description and detail besides its title; `platform` as for the title.
QString maintenanceDescription(MaintenanceActionType action, const AppLocalizations& l10n);
QString maintenanceDetail(MaintenanceActionType action, const AppLocalizations& l10n,
                          const QString& platform);

// The id the action travels under on the maintenance channel ("flush_dns").
QString maintenanceWireId(MaintenanceActionType action);

MaintenanceRisk maintenanceRisk(MaintenanceActionType action);
QString maintenanceRiskLabel(MaintenanceRisk risk, const AppLocalizations& l10n);

// Actions that run with administrator rights: they always ask for confirmation first and
// carry the "sudo" badge.
bool maintenanceRequiresAdministrator(MaintenanceActionType action);

// Whether the action runs with administrator rights on `platform`: the value above, except
// the font cache, which Linux rebuilds for the user alone.
bool maintenanceRequiresAdministratorOn(MaintenanceActionType action, TarvoPlatform platform);

// Whether the card asks before running: moderate actions, those that need administrator
// rights on `platform`, and the sweep of the temporary folder, which removes files for good.
bool maintenanceAsksFirst(MaintenanceActionType action, TarvoPlatform platform);

// Whether a platform offers the action, and the actions it offers in catalogue order.
bool maintenanceAvailableOn(MaintenanceActionType action, TarvoPlatform platform);
QList<MaintenanceActionType> maintenanceActionsFor(TarvoPlatform platform);

// The card's glyph.
int maintenanceGlyph(MaintenanceActionType action);

// How long the page waits for the host's reply before giving up on the action.
std::chrono::minutes maintenanceWaitLimit(MaintenanceActionType action);

}  // namespace zt::app::cleaner
