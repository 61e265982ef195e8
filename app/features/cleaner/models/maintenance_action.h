#pragma once

#include <QString>
#include <chrono>

#include "core/records/maintenance_action_type.h"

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

// How long the page waits for the host's reply before giving up on the action.
std::chrono::minutes maintenanceWaitLimit(MaintenanceActionType action);

}  // namespace zt::app::cleaner
