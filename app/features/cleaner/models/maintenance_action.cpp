#include "features/cleaner/models/maintenance_action.h"

#include "core/shell/services/tarvo_platform.h"
#include "l10n/app_localizations.h"
#include "theme/zm_glyph.h"

namespace zt::app::cleaner {
namespace {

using L = AppLocalizations;
using records::MaintenanceText;

template <auto accessor>
constexpr MaintenanceText text = &records::maintenanceText<accessor>;

// The platforms that offer an action, as bits.
enum Platforms : unsigned { kNone = 0, kMac = 1, kWin = 2, kLinux = 4 };

struct ActionFacts {
  const char* wireId;
  unsigned platforms;
  int glyph;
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
    {"flush_dns", kMac | kWin | kLinux, kit::ZmGlyph::Server, kSafe, true, 5,
     text<&L::cleaner_maintFlushDnsDesc>, text<&L::cleaner_maintFlushDnsDetail>},
    {"purge_ram", kMac, kit::ZmGlyph::Cpu, kSafe, true, 5, text<&L::cleaner_maintPurgeRamDesc>,
     text<&L::cleaner_maintPurgeRamDetail>},
    {"rebuild_spotlight", kMac, kit::ZmGlyph::Search, kModerate, true, 120,
     text<&L::cleaner_maintRebuildSpotlightDesc>, text<&L::cleaner_maintRebuildSpotlightDetail>},
    {"clear_font_cache", kMac | kWin | kLinux, kit::ZmGlyph::Type, kModerate, true, 5,
     text<&L::cleaner_maintClearFontCacheDesc>, text<&L::cleaner_maintClearFontCacheDetail>},
    {"rebuild_launch_services", kMac, kit::ZmGlyph::ExternalLink, kSafe, false, 5,
     text<&L::cleaner_maintRebuildLaunchServicesDesc>,
     text<&L::cleaner_maintRebuildLaunchServicesDetail>},
    {"flush_arp", kMac | kWin | kLinux, kit::ZmGlyph::Network, kSafe, true, 5,
     text<&L::cleaner_maintFlushArpCacheDesc>, text<&L::cleaner_maintFlushArpCacheDetail>},
    {"clear_clipboard", kMac | kWin | kLinux, kit::ZmGlyph::Copy, kSafe, false, 5,
     text<&L::cleaner_maintClearClipboardDesc>, text<&L::cleaner_maintClearClipboardDetail>},
    {"empty_trash", kMac | kWin | kLinux, kit::ZmGlyph::Trash2, kModerate, false, 5,
     text<&L::cleaner_maintEmptyTrashDesc>, text<&L::cleaner_maintEmptyTrashDetail>},
    {"reset_dock", kMac, kit::ZmGlyph::LayoutDashboard, kModerate, false, 5,
     text<&L::cleaner_maintResetDockDesc>, text<&L::cleaner_maintResetDockDetail>},
    {"rebuild_mail_index", kMac, kit::ZmGlyph::Mail, kModerate, false, 5,
     text<&L::cleaner_maintRebuildMailIndexDesc>, text<&L::cleaner_maintRebuildMailIndexDetail>},
    {"clear_temp_files", kWin | kLinux, kit::ZmGlyph::FileClock, kSafe, false, 5,
     text<&L::cleaner_maintClearTempFilesDesc>, text<&L::cleaner_maintClearTempFilesDetail>},
    {"flush_win_update", kWin, kit::ZmGlyph::Download, kModerate, false, 5,
     text<&L::cleaner_maintFlushWindowsUpdateCacheDesc>,
     text<&L::cleaner_maintFlushWindowsUpdateCacheDetail>},
    {"rebuild_icon_cache", kWin, kit::ZmGlyph::Image, kModerate, false, 5,
     text<&L::cleaner_maintRebuildIconCacheDesc>, text<&L::cleaner_maintRebuildIconCacheDetail>},
    {"reset_network", kWin, kit::ZmGlyph::Wifi, kModerate, false, 5,
     text<&L::cleaner_maintResetNetworkStackDesc>, text<&L::cleaner_maintResetNetworkStackDetail>},
    {"clear_store_cache", kWin, kit::ZmGlyph::PackageCheck, kSafe, false, 5,
     text<&L::cleaner_maintClearWindowsStoreCacheDesc>,
     text<&L::cleaner_maintClearWindowsStoreCacheDetail>},
    {"repair_sys_files", kWin, kit::ZmGlyph::Wrench, kSafe, false, 120,
     text<&L::cleaner_maintRepairSystemFilesDesc>, text<&L::cleaner_maintRepairSystemFilesDetail>},
    {"repair_win_image", kWin, kit::ZmGlyph::HardDrive, kSafe, false, 120,
     text<&L::cleaner_maintRepairWindowsImageDesc>,
     text<&L::cleaner_maintRepairWindowsImageDetail>},
    {"rebuild_search", kWin, kit::ZmGlyph::Search, kModerate, false, 120,
     text<&L::cleaner_maintRebuildSearchIndexDesc>,
     text<&L::cleaner_maintRebuildSearchIndexDetail>},
    {"flush_standby_mem", kNone, kit::ZmGlyph::Cpu, kSafe, false, 5,
     text<&L::cleaner_maintFlushStandbyMemoryDesc>,
     text<&L::cleaner_maintFlushStandbyMemoryDetail>},
    {"clear_journal_logs", kLinux, kit::ZmGlyph::FileText, kSafe, true, 5,
     text<&L::cleaner_maintClearJournalLogsDesc>, text<&L::cleaner_maintClearJournalLogsDetail>},
    {"drop_caches", kLinux, kit::ZmGlyph::Cpu, kSafe, true, 5,
     text<&L::cleaner_maintDropCachesDesc>, text<&L::cleaner_maintDropCachesDetail>},
    {"trim_ssd", kLinux, kit::ZmGlyph::HardDrive, kSafe, true, 5,
     text<&L::cleaner_maintTrimSsdDesc>, text<&L::cleaner_maintTrimSsdDetail>},
    {"clean_package_cache", kLinux, kit::ZmGlyph::Package, kModerate, true, 5,
     text<&L::cleaner_maintCleanPackageCacheDesc>, text<&L::cleaner_maintCleanPackageCacheDetail>},
    {"remove_old_snaps", kLinux, kit::ZmGlyph::Layers3, kModerate, true, 5,
     text<&L::cleaner_maintRemoveOldSnapsDesc>, text<&L::cleaner_maintRemoveOldSnapsDetail>},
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

bool maintenanceRequiresAdministratorOn(MaintenanceActionType action, TarvoPlatform platform) {
  if (platform == TarvoPlatform::linux && action == MaintenanceActionType::clearFontCache) {
    return false;
  }
  return maintenanceRequiresAdministrator(action);
}

bool maintenanceAsksFirst(MaintenanceActionType action, TarvoPlatform platform) {
  return maintenanceRisk(action) == MaintenanceRisk::moderate ||
         maintenanceRequiresAdministratorOn(action, platform) ||
         action == MaintenanceActionType::clearTempFiles;
}

bool maintenanceAvailableOn(MaintenanceActionType action, TarvoPlatform platform) {
  const unsigned bit = platform == TarvoPlatform::macOS     ? kMac
                       : platform == TarvoPlatform::windows ? kWin
                                                            : kLinux;
  return (facts(action).platforms & bit) != 0;
}

QList<MaintenanceActionType> maintenanceActionsFor(TarvoPlatform platform) {
  QList<MaintenanceActionType> actions;
  for (MaintenanceActionType action : kMaintenanceActions) {
    if (maintenanceAvailableOn(action, platform)) actions << action;
  }
  return actions;
}

int maintenanceGlyph(MaintenanceActionType action) { return facts(action).glyph; }

std::chrono::minutes maintenanceWaitLimit(MaintenanceActionType action) {
  return std::chrono::minutes(facts(action).waitMinutes);
}

}  // namespace zt::app::cleaner
