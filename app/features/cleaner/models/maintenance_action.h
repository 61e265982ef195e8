#pragma once

#include <QString>
#include <array>
#include <chrono>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::cleaner {

// The maintenance actions of the cleaner's Maintenance tab, in display order. Each build
// offers the actions of its own platform; all of them have their texts.
enum class MaintenanceActionType {
  flushDns,
  purgeRam,
  rebuildSpotlight,
  clearFontCache,
  rebuildLaunchServices,
  flushArpCache,
  clearClipboard,
  emptyTrash,
  resetDock,
  rebuildMailIndex,
  clearTempFiles,
  flushWindowsUpdateCache,
  rebuildIconCache,
  resetNetworkStack,
  clearWindowsStoreCache,
  repairSystemFiles,
  repairWindowsImage,
  rebuildSearchIndex,
  flushStandbyMemory,
  clearJournalLogs,
  dropCaches,
  trimSsd,
  cleanPackageCache,
  removeOldSnaps,
};

inline constexpr std::array<MaintenanceActionType, 24> kMaintenanceActions{
    MaintenanceActionType::flushDns,
    MaintenanceActionType::purgeRam,
    MaintenanceActionType::rebuildSpotlight,
    MaintenanceActionType::clearFontCache,
    MaintenanceActionType::rebuildLaunchServices,
    MaintenanceActionType::flushArpCache,
    MaintenanceActionType::clearClipboard,
    MaintenanceActionType::emptyTrash,
    MaintenanceActionType::resetDock,
    MaintenanceActionType::rebuildMailIndex,
    MaintenanceActionType::clearTempFiles,
    MaintenanceActionType::flushWindowsUpdateCache,
    MaintenanceActionType::rebuildIconCache,
    MaintenanceActionType::resetNetworkStack,
    MaintenanceActionType::clearWindowsStoreCache,
    MaintenanceActionType::repairSystemFiles,
    MaintenanceActionType::repairWindowsImage,
    MaintenanceActionType::rebuildSearchIndex,
    MaintenanceActionType::flushStandbyMemory,
    MaintenanceActionType::clearJournalLogs,
    MaintenanceActionType::dropCaches,
    MaintenanceActionType::trimSsd,
    MaintenanceActionType::cleanPackageCache,
    MaintenanceActionType::removeOldSnaps,
};

enum class MaintenanceRisk { safe, moderate };

// Texts of an action. `platform` is the running platform's name ("macos", "windows",
// "linux"); only the Trash action words itself by it.
QString maintenanceTitle(MaintenanceActionType action, const AppLocalizations& l10n,
                         const QString& platform);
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
