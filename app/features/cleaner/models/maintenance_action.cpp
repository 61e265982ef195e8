#include "features/cleaner/models/maintenance_action.h"

#include "l10n/app_localizations.h"

namespace zt::app::cleaner {
namespace {

using L = AppLocalizations;
using records::MaintenanceText;

template <auto accessor>
constexpr MaintenanceText text = &records::maintenanceText<accessor>;

struct ActionFacts {
  const char* wireId;
  MaintenanceRisk risk;
  bool administrator;
  int waitMinutes;
  MaintenanceText description;
  MaintenanceText detail;
};

constexpr MaintenanceRisk kSafe = MaintenanceRisk::safe;
constexpr MaintenanceRisk kModerate = MaintenanceRisk::moderate;

// One row per action, in enumeration order. The Linux actions that write system files or
// run the package tools need root, like the macOS ones that the host elevates.
const ActionFacts kFacts[] = {
    {"flush_dns", kSafe, true, 5, text<&L::cleaner_maintFlushDnsDesc>,
     text<&L::cleaner_maintFlushDnsDetail>},
    {"purge_ram", kSafe, true, 5, text<&L::cleaner_maintPurgeRamDesc>,
     text<&L::cleaner_maintPurgeRamDetail>},
    {"rebuild_spotlight", kModerate, true, 120, text<&L::cleaner_maintRebuildSpotlightDesc>,
     text<&L::cleaner_maintRebuildSpotlightDetail>},
    {"clear_font_cache", kModerate, true, 5, text<&L::cleaner_maintClearFontCacheDesc>,
     text<&L::cleaner_maintClearFontCacheDetail>},
    {"rebuild_launch_services", kSafe, false, 5, text<&L::cleaner_maintRebuildLaunchServicesDesc>,
     text<&L::cleaner_maintRebuildLaunchServicesDetail>},
    {"flush_arp", kSafe, true, 5, text<&L::cleaner_maintFlushArpCacheDesc>,
     text<&L::cleaner_maintFlushArpCacheDetail>},
    {"clear_clipboard", kSafe, false, 5, text<&L::cleaner_maintClearClipboardDesc>,
     text<&L::cleaner_maintClearClipboardDetail>},
    {"empty_trash", kModerate, false, 5, text<&L::cleaner_maintEmptyTrashDesc>,
     text<&L::cleaner_maintEmptyTrashDetail>},
    {"reset_dock", kModerate, false, 5, text<&L::cleaner_maintResetDockDesc>,
     text<&L::cleaner_maintResetDockDetail>},
    {"rebuild_mail_index", kModerate, false, 5, text<&L::cleaner_maintRebuildMailIndexDesc>,
     text<&L::cleaner_maintRebuildMailIndexDetail>},
    {"clear_temp_files", kSafe, false, 5, text<&L::cleaner_maintClearTempFilesDesc>,
     text<&L::cleaner_maintClearTempFilesDetail>},
    {"flush_win_update", kModerate, false, 5, text<&L::cleaner_maintFlushWindowsUpdateCacheDesc>,
     text<&L::cleaner_maintFlushWindowsUpdateCacheDetail>},
    {"rebuild_icon_cache", kModerate, false, 5, text<&L::cleaner_maintRebuildIconCacheDesc>,
     text<&L::cleaner_maintRebuildIconCacheDetail>},
    {"reset_network", kModerate, false, 5, text<&L::cleaner_maintResetNetworkStackDesc>,
     text<&L::cleaner_maintResetNetworkStackDetail>},
    {"clear_store_cache", kSafe, false, 5, text<&L::cleaner_maintClearWindowsStoreCacheDesc>,
     text<&L::cleaner_maintClearWindowsStoreCacheDetail>},
    {"repair_sys_files", kSafe, false, 120, text<&L::cleaner_maintRepairSystemFilesDesc>,
     text<&L::cleaner_maintRepairSystemFilesDetail>},
    {"repair_win_image", kSafe, false, 120, text<&L::cleaner_maintRepairWindowsImageDesc>,
     text<&L::cleaner_maintRepairWindowsImageDetail>},
    {"rebuild_search", kModerate, false, 120, text<&L::cleaner_maintRebuildSearchIndexDesc>,
     text<&L::cleaner_maintRebuildSearchIndexDetail>},
    {"flush_standby_mem", kSafe, false, 5, text<&L::cleaner_maintFlushStandbyMemoryDesc>,
     text<&L::cleaner_maintFlushStandbyMemoryDetail>},
    {"clear_journal_logs", kSafe, true, 5, text<&L::cleaner_maintClearJournalLogsDesc>,
     text<&L::cleaner_maintClearJournalLogsDetail>},
    {"drop_caches", kSafe, true, 5, text<&L::cleaner_maintDropCachesDesc>,
     text<&L::cleaner_maintDropCachesDetail>},
    {"trim_ssd", kSafe, true, 5, text<&L::cleaner_maintTrimSsdDesc>,
     text<&L::cleaner_maintTrimSsdDetail>},
    {"clean_package_cache", kModerate, true, 5, text<&L::cleaner_maintCleanPackageCacheDesc>,
     text<&L::cleaner_maintCleanPackageCacheDetail>},
    {"remove_old_snaps", kModerate, true, 5, text<&L::cleaner_maintRemoveOldSnapsDesc>,
     text<&L::cleaner_maintRemoveOldSnapsDetail>},
};

static_assert(std::size(kFacts) == kMaintenanceActions.size());

const ActionFacts& facts(MaintenanceActionType action) {
  return kFacts[static_cast<std::size_t>(action)];
}

}  // namespace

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
