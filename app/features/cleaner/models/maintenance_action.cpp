#include "features/cleaner/models/maintenance_action.h"

#include "l10n/app_localizations.h"

namespace zt::app::cleaner {
namespace {

using Text = QString (*)(const AppLocalizations&, const QString& platform);

struct ActionFacts {
  const char* wireId;
  Text title;
  Text description;
  Text detail;
  MaintenanceRisk risk;
  bool administrator;
  int waitMinutes;
};

constexpr MaintenanceRisk kSafe = MaintenanceRisk::safe;
constexpr MaintenanceRisk kModerate = MaintenanceRisk::moderate;

// One row per action, in enumeration order. The Linux actions that write system files or
// run the package tools need root, like the macOS ones that the host elevates.
// clang-format off
const ActionFacts kFacts[] = {
    {"flush_dns",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintFlushDns(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintFlushDnsDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintFlushDnsDetail(); },
     kSafe, true, 5},
    {"purge_ram",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintPurgeRam(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintPurgeRamDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintPurgeRamDetail(); },
     kSafe, true, 5},
    {"rebuild_spotlight",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRebuildSpotlight(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRebuildSpotlightDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRebuildSpotlightDetail(); },
     kModerate, true, 120},
    {"clear_font_cache",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintClearFontCache(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintClearFontCacheDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintClearFontCacheDetail(); },
     kModerate, true, 5},
    {"rebuild_launch_services",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRebuildLaunchServices(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRebuildLaunchServicesDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRebuildLaunchServicesDetail(); },
     kSafe, false, 5},
    {"flush_arp",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintFlushArpCache(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintFlushArpCacheDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintFlushArpCacheDetail(); },
     kSafe, true, 5},
    {"clear_clipboard",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintClearClipboard(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintClearClipboardDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintClearClipboardDetail(); },
     kSafe, false, 5},
    {"empty_trash",
     [](const AppLocalizations& l, const QString& platform) { return l.cleaner_maintEmptyTrash(platform); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintEmptyTrashDesc(); },
     [](const AppLocalizations& l, const QString& platform) { return l.cleaner_maintEmptyTrashDetail(platform); },
     kModerate, false, 5},
    {"reset_dock",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintResetDock(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintResetDockDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintResetDockDetail(); },
     kModerate, false, 5},
    {"rebuild_mail_index",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRebuildMailIndex(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRebuildMailIndexDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRebuildMailIndexDetail(); },
     kModerate, false, 5},
    {"clear_temp_files",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintClearTempFiles(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintClearTempFilesDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintClearTempFilesDetail(); },
     kSafe, false, 5},
    {"flush_win_update",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintFlushWindowsUpdateCache(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintFlushWindowsUpdateCacheDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintFlushWindowsUpdateCacheDetail(); },
     kModerate, false, 5},
    {"rebuild_icon_cache",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRebuildIconCache(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRebuildIconCacheDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRebuildIconCacheDetail(); },
     kModerate, false, 5},
    {"reset_network",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintResetNetworkStack(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintResetNetworkStackDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintResetNetworkStackDetail(); },
     kModerate, false, 5},
    {"clear_store_cache",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintClearWindowsStoreCache(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintClearWindowsStoreCacheDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintClearWindowsStoreCacheDetail(); },
     kSafe, false, 5},
    {"repair_sys_files",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRepairSystemFiles(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRepairSystemFilesDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRepairSystemFilesDetail(); },
     kSafe, false, 120},
    {"repair_win_image",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRepairWindowsImage(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRepairWindowsImageDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRepairWindowsImageDetail(); },
     kSafe, false, 120},
    {"rebuild_search",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRebuildSearchIndex(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRebuildSearchIndexDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRebuildSearchIndexDetail(); },
     kModerate, false, 120},
    {"flush_standby_mem",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintFlushStandbyMemory(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintFlushStandbyMemoryDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintFlushStandbyMemoryDetail(); },
     kSafe, false, 5},
    {"clear_journal_logs",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintClearJournalLogs(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintClearJournalLogsDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintClearJournalLogsDetail(); },
     kSafe, true, 5},
    {"drop_caches",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintDropCaches(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintDropCachesDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintDropCachesDetail(); },
     kSafe, true, 5},
    {"trim_ssd",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintTrimSsd(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintTrimSsdDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintTrimSsdDetail(); },
     kSafe, true, 5},
    {"clean_package_cache",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintCleanPackageCache(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintCleanPackageCacheDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintCleanPackageCacheDetail(); },
     kModerate, true, 5},
    {"remove_old_snaps",
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRemoveOldSnaps(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRemoveOldSnapsDesc(); },
     [](const AppLocalizations& l, const QString&) { return l.cleaner_maintRemoveOldSnapsDetail(); },
     kModerate, true, 5},
};
// clang-format on

static_assert(std::size(kFacts) == kMaintenanceActions.size());

const ActionFacts& facts(MaintenanceActionType action) {
  return kFacts[static_cast<std::size_t>(action)];
}

}  // namespace

QString maintenanceTitle(MaintenanceActionType action, const AppLocalizations& l10n,
                         const QString& platform) {
  return facts(action).title(l10n, platform);
}

QString maintenanceDescription(MaintenanceActionType action, const AppLocalizations& l10n) {
  return facts(action).description(l10n, QString());
}

QString maintenanceDetail(MaintenanceActionType action, const AppLocalizations& l10n,
                          const QString& platform) {
  return facts(action).detail(l10n, platform);
}

QString maintenanceWireId(MaintenanceActionType action) {
  return QString::fromLatin1(facts(action).wireId);
}

MaintenanceRisk maintenanceRisk(MaintenanceActionType action) { return facts(action).risk; }

QString maintenanceRiskLabel(MaintenanceRisk risk, const AppLocalizations& l10n) {
  return risk == MaintenanceRisk::safe ? l10n.cleaner_maintRiskSafe()
                                       : l10n.cleaner_maintRiskModerate();
}

bool maintenanceRequiresAdministrator(MaintenanceActionType action) {
  return facts(action).administrator;
}

std::chrono::minutes maintenanceWaitLimit(MaintenanceActionType action) {
  return std::chrono::minutes(facts(action).waitMinutes);
}

}  // namespace zt::app::cleaner
