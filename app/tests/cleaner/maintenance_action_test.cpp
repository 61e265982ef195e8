#include "features/cleaner/models/maintenance_action.h"

#include <gtest/gtest.h>

#include "l10n/catalogue_fixture.h"

namespace zt::app::cleaner {
namespace {

using app::testing::catalogue;
using app::testing::kLanguages;
using A = MaintenanceActionType;
using std::chrono::minutes;

const QString kMacos = QStringLiteral("macos");
const QString kLinux = QStringLiteral("linux");
const QString kWindows = QStringLiteral("windows");

struct Row {
  A action;
  const char* wireId;
  const char* title;
  MaintenanceRisk risk;
  bool administrator;
  int waitMinutes;
};

constexpr MaintenanceRisk kSafe = MaintenanceRisk::safe;
constexpr MaintenanceRisk kModerate = MaintenanceRisk::moderate;

// clang-format off
const Row kRows[] = {
    {A::flushDns, "flush_dns", "Flush DNS Cache", kSafe, true, 5},
    {A::purgeRam, "purge_ram", "Purge Inactive RAM", kSafe, true, 5},
    {A::rebuildSpotlight, "rebuild_spotlight", "Rebuild Spotlight Index", kModerate, true, 120},
    {A::clearFontCache, "clear_font_cache", "Clear Font Cache", kModerate, true, 5},
    {A::rebuildLaunchServices, "rebuild_launch_services", "Rebuild Launch Services", kSafe, false, 5},
    {A::flushArpCache, "flush_arp", "Flush ARP Cache", kSafe, true, 5},
    {A::clearClipboard, "clear_clipboard", "Clear Clipboard", kSafe, false, 5},
    {A::emptyTrash, "empty_trash", "Empty Trash", kModerate, false, 5},
    {A::resetDock, "reset_dock", "Reset Dock", kModerate, false, 5},
    {A::rebuildMailIndex, "rebuild_mail_index", "Rebuild Mail Index", kModerate, false, 5},
    {A::clearTempFiles, "clear_temp_files", "Clear Temp Files", kSafe, false, 5},
    {A::flushWindowsUpdateCache, "flush_win_update", "Flush Update Cache", kModerate, false, 5},
    {A::rebuildIconCache, "rebuild_icon_cache", "Rebuild Icon Cache", kModerate, false, 5},
    {A::resetNetworkStack, "reset_network", "Reset Network Stack", kModerate, false, 5},
    {A::clearWindowsStoreCache, "clear_store_cache", "Clear Store Cache", kSafe, false, 5},
    {A::repairSystemFiles, "repair_sys_files", "Repair System Files", kSafe, false, 120},
    {A::repairWindowsImage, "repair_win_image", "Repair Windows Image", kSafe, false, 120},
    {A::rebuildSearchIndex, "rebuild_search", "Rebuild Search Index", kModerate, false, 120},
    {A::flushStandbyMemory, "flush_standby_mem", "Free Standby Memory", kSafe, false, 5},
    // The Linux actions below need root: they are administrator actions like the macOS ones.
    {A::clearJournalLogs, "clear_journal_logs", "Clean Journal Logs", kSafe, true, 5},
    {A::dropCaches, "drop_caches", "Drop Page Cache", kSafe, true, 5},
    {A::trimSsd, "trim_ssd", "TRIM SSD", kSafe, true, 5},
    {A::cleanPackageCache, "clean_package_cache", "Clean package cache", kModerate, true, 5},
    {A::removeOldSnaps, "remove_old_snaps", "Remove old snap revisions", kModerate, true, 5},
};
// clang-format on

TEST(MaintenanceAction, TableOfActions) {
  ASSERT_EQ(std::size(kRows), kMaintenanceActions.size());
  const auto en = catalogue("en");
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    SCOPED_TRACE(row.wireId);
    EXPECT_EQ(kMaintenanceActions[i], row.action);
    EXPECT_EQ(maintenanceWireId(row.action), QLatin1StringView(row.wireId));
    EXPECT_EQ(maintenanceTitle(row.action, *en, kMacos), QLatin1StringView(row.title));
    EXPECT_EQ(maintenanceRisk(row.action), row.risk);
    EXPECT_EQ(maintenanceRequiresAdministrator(row.action), row.administrator);
    EXPECT_EQ(maintenanceWaitLimit(row.action), minutes(row.waitMinutes));
  }
}

TEST(MaintenanceAction, EveryActionHasThreeDistinctTextsInEveryLanguage) {
  for (const char* language : kLanguages) {
    const auto l10n = catalogue(language);
    for (A action : kMaintenanceActions) {
      const QString title = maintenanceTitle(action, *l10n, kLinux);
      const QString description = maintenanceDescription(action, *l10n);
      const QString detail = maintenanceDetail(action, *l10n, kLinux);
      EXPECT_FALSE(title.isEmpty() || description.isEmpty() || detail.isEmpty()) << language;
      EXPECT_NE(title, description) << language << " " << title.toStdString();
      EXPECT_NE(description, detail) << language << " " << title.toStdString();
    }
  }
}

TEST(MaintenanceAction, TrashWordingFollowsThePlatform) {
  const auto en = catalogue("en");
  const auto de = catalogue("de");
  const auto nl = catalogue("nl");
  EXPECT_EQ(maintenanceTitle(A::emptyTrash, *en, kWindows), u"Empty Recycle Bin");
  EXPECT_EQ(maintenanceTitle(A::emptyTrash, *en, kLinux), u"Empty Trash");
  EXPECT_EQ(maintenanceTitle(A::emptyTrash, *nl, kMacos), u"Prullenmand legen");
  EXPECT_EQ(maintenanceTitle(A::emptyTrash, *nl, kLinux), u"Prullenbak legen");
  EXPECT_EQ(maintenanceTitle(A::emptyTrash, *nl, kWindows), u"Prullenbak legen");
  for (const QString& platform : {kMacos, kLinux, kWindows, QString()}) {
    EXPECT_EQ(maintenanceTitle(A::emptyTrash, *de, platform), u"Papierkorb leeren");
  }
  EXPECT_EQ(maintenanceDetail(A::emptyTrash, *en, QString()),
            u"Permanently deletes all files currently in the Trash. This action cannot be undone.");
}

TEST(MaintenanceAction, RiskBadgesAndTimeOutMessage) {
  const auto es = catalogue("es");
  const auto en = catalogue("en");
  EXPECT_EQ(maintenanceRiskLabel(MaintenanceRisk::safe, *es), u"Seguro");
  EXPECT_EQ(maintenanceRiskLabel(MaintenanceRisk::moderate, *es), u"Moderado");
  const A spotlight = A::rebuildSpotlight;
  EXPECT_EQ(en->cleaner_maintTimedOut(maintenanceTitle(spotlight, *en, kMacos),
                                      static_cast<int>(maintenanceWaitLimit(spotlight).count())),
            u"Rebuild Spotlight Index did not finish within 120 minutes and was given up on. It "
            u"may still be "
            u"running in the background.");
}

}  // namespace
}  // namespace zt::app::cleaner
