#include "core/records/maintenance_action_type.h"

#include "l10n/app_localizations.h"

namespace zt::app::records {
namespace {

using L = AppLocalizations;

template <auto accessor>
constexpr MaintenanceText text = &maintenanceText<accessor>;

struct ActionName {
  const char* name;
  MaintenanceText title;
};

// One row per action, in enumeration order.
const ActionName kActions[] = {
    {"flushDns", text<&L::cleaner_maintFlushDns>},
    {"purgeRam", text<&L::cleaner_maintPurgeRam>},
    {"rebuildSpotlight", text<&L::cleaner_maintRebuildSpotlight>},
    {"clearFontCache", text<&L::cleaner_maintClearFontCache>},
    {"rebuildLaunchServices", text<&L::cleaner_maintRebuildLaunchServices>},
    {"flushArpCache", text<&L::cleaner_maintFlushArpCache>},
    {"clearClipboard", text<&L::cleaner_maintClearClipboard>},
    {"emptyTrash", text<&L::cleaner_maintEmptyTrash>},
    {"resetDock", text<&L::cleaner_maintResetDock>},
    {"rebuildMailIndex", text<&L::cleaner_maintRebuildMailIndex>},
    {"clearTempFiles", text<&L::cleaner_maintClearTempFiles>},
    {"flushWindowsUpdateCache", text<&L::cleaner_maintFlushWindowsUpdateCache>},
    {"rebuildIconCache", text<&L::cleaner_maintRebuildIconCache>},
    {"resetNetworkStack", text<&L::cleaner_maintResetNetworkStack>},
    {"clearWindowsStoreCache", text<&L::cleaner_maintClearWindowsStoreCache>},
    {"repairSystemFiles", text<&L::cleaner_maintRepairSystemFiles>},
    {"repairWindowsImage", text<&L::cleaner_maintRepairWindowsImage>},
    {"rebuildSearchIndex", text<&L::cleaner_maintRebuildSearchIndex>},
    {"flushStandbyMemory", text<&L::cleaner_maintFlushStandbyMemory>},
    {"clearJournalLogs", text<&L::cleaner_maintClearJournalLogs>},
    {"dropCaches", text<&L::cleaner_maintDropCaches>},
    {"trimSsd", text<&L::cleaner_maintTrimSsd>},
    {"cleanPackageCache", text<&L::cleaner_maintCleanPackageCache>},
    {"removeOldSnaps", text<&L::cleaner_maintRemoveOldSnaps>},
};

static_assert(std::size(kActions) == kMaintenanceActions.size());

const ActionName& row(MaintenanceActionType action) {
  return kActions[static_cast<std::size_t>(action)];
}

}  // namespace

QString maintenanceActionName(MaintenanceActionType action) {
  return QString::fromLatin1(row(action).name);
}

std::optional<MaintenanceActionType> maintenanceActionFromName(const QString& name) {
  for (MaintenanceActionType action : kMaintenanceActions) {
    if (name == QLatin1StringView(row(action).name)) return action;
  }
  return std::nullopt;
}

QString maintenanceTitle(MaintenanceActionType action, const AppLocalizations& l10n,
                         const QString& platform) {
  return row(action).title(l10n, platform);
}

}  // namespace zt::app::records
