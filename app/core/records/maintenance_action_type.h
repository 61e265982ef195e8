#pragma once

#include <QString>
#include <array>
#include <optional>
#include <type_traits>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::records {

// The maintenance actions of the cleaner's Maintenance tab, in display order. Each build
// offers the actions of its own platform; all of them have their texts. The activity log
// keeps the actions that ran by name, so the type lives here, below the pages.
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

// The name an action is kept under in the activity log ("flushDns"), and back.
QString maintenanceActionName(MaintenanceActionType action);
std::optional<MaintenanceActionType> maintenanceActionFromName(const QString& name);

// The action's title. `platform` is the running platform's name ("macos", "windows",
// "linux"); only the Trash action words itself by it.
QString maintenanceTitle(MaintenanceActionType action, const AppLocalizations& l10n,
                         const QString& platform);

// A catalogue text of an action, and the text of a catalogue accessor in that form: the
// accessor is called with the platform's name when it takes one.
using MaintenanceText = QString (*)(const AppLocalizations& l10n, const QString& platform);
template <auto accessor>
QString maintenanceText(const AppLocalizations& l10n, const QString& platform) {
  if constexpr (std::is_invocable_v<decltype(accessor), const AppLocalizations&>) {
    return (l10n.*accessor)();
  } else {
    return (l10n.*accessor)(platform);
  }
}

}  // namespace zt::app::records
