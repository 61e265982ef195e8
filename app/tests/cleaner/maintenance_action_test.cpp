#include "features/cleaner/models/maintenance_action.h"

#include <gtest/gtest.h>

#include "l10n/catalogue_fixture.h"

namespace zt::app::cleaner {
namespace {

using app::testing::catalogue;
using app::testing::kLanguages;
using enum MaintenanceActionType;
using enum MaintenanceRisk;
using std::chrono::minutes;

const QString kMacos = QStringLiteral("macos");
const QString kLinux = QStringLiteral("linux");
const QString kWindows = QStringLiteral("windows");

struct Row {
  MaintenanceActionType action;
  const char* wireId;
  const char* title;
  MaintenanceRisk risk;
  bool administrator;
  int waitMinutes;
};

const Row kRows[] = {
    {flushDns, "flush_dns", "Flush DNS Cache", safe, true, 5},
    {purgeRam, "purge_ram", "Purge Inactive RAM", safe, true, 5},
    {rebuildSpotlight, "rebuild_spotlight", "Rebuild Spotlight Index", moderate, true, 120},
    {clearFontCache, "clear_font_cache", "Clear Font Cache", moderate, true, 5},
    {rebuildLaunchServices, "rebuild_launch_services", "Rebuild Launch Services", safe, false, 5},
    {flushArpCache, "flush_arp", "Flush ARP Cache", safe, true, 5},
    {clearClipboard, "clear_clipboard", "Clear Clipboard", safe, false, 5},
    {emptyTrash, "empty_trash", "Empty Trash", moderate, false, 5},
    {resetDock, "reset_dock", "Reset Dock", moderate, false, 5},
    {rebuildMailIndex, "rebuild_mail_index", "Rebuild Mail Index", moderate, false, 5},
    {clearTempFiles, "clear_temp_files", "Clear Temp Files", safe, false, 5},
    {flushWindowsUpdateCache, "flush_win_update", "Flush Update Cache", moderate, false, 5},
    {rebuildIconCache, "rebuild_icon_cache", "Rebuild Icon Cache", moderate, false, 5},
    {resetNetworkStack, "reset_network", "Reset Network Stack", moderate, false, 5},
    {clearWindowsStoreCache, "clear_store_cache", "Clear Store Cache", safe, false, 5},
    {repairSystemFiles, "repair_sys_files", "Repair System Files", safe, false, 120},
    {repairWindowsImage, "repair_win_image", "Repair Windows Image", safe, false, 120},
    {rebuildSearchIndex, "rebuild_search", "Rebuild Search Index", moderate, false, 120},
    {flushStandbyMemory, "flush_standby_mem", "Free Standby Memory", safe, false, 5},
    // The Linux actions below need root: they are administrator actions like the macOS ones.
    {clearJournalLogs, "clear_journal_logs", "Clean Journal Logs", safe, true, 5},
    {dropCaches, "drop_caches", "Drop Page Cache", safe, true, 5},
    {trimSsd, "trim_ssd", "TRIM SSD", safe, true, 5},
    {cleanPackageCache, "clean_package_cache", "Clean package cache", moderate, true, 5},
    {removeOldSnaps, "remove_old_snaps", "Remove old snap revisions", moderate, true, 5},
};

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
    for (MaintenanceActionType action : kMaintenanceActions) {
      const QString title = maintenanceTitle(action, *l10n, kLinux);
      const QString description = maintenanceDescription(action, *l10n);
      const QString detail = maintenanceDetail(action, *l10n, kLinux);
      EXPECT_FALSE(title.isEmpty() || description.isEmpty() || detail.isEmpty()) << language;
      EXPECT_NE(title, description) << language << " " << title.toStdString();
      EXPECT_NE(description, detail) << language << " " << title.toStdString();
    }
  }
}

// On Linux the temporary files action says what the sweep does: only the user's own entries
// untouched for a day go.
TEST(MaintenanceAction, TempFilesWordingFollowsThePlatform) {
  const auto en = catalogue("en");
  const auto action = MaintenanceActionType::clearTempFiles;
  EXPECT_EQ(maintenanceDetail(action, *en, kLinux),
            u"Removes your own files and folders in the temporary folder that have not changed "
            u"for 24 hours. Newer ones, other users' and those the session is using stay.");
  EXPECT_EQ(maintenanceDetail(action, *en, kWindows),
            u"Deletes all files in the user TEMP directory. Frees disk space from accumulated "
            u"temporary data.");
}

TEST(MaintenanceAction, TrashWordingFollowsThePlatform) {
  const auto en = catalogue("en");
  const auto de = catalogue("de");
  const auto nl = catalogue("nl");
  EXPECT_EQ(maintenanceTitle(emptyTrash, *en, kWindows), u"Empty Recycle Bin");
  EXPECT_EQ(maintenanceTitle(emptyTrash, *en, kLinux), u"Empty Trash");
  EXPECT_EQ(maintenanceTitle(emptyTrash, *nl, kMacos), u"Prullenmand legen");
  EXPECT_EQ(maintenanceTitle(emptyTrash, *nl, kLinux), u"Prullenbak legen");
  EXPECT_EQ(maintenanceTitle(emptyTrash, *nl, kWindows), u"Prullenbak legen");
  for (const QString& platform : {kMacos, kLinux, kWindows, QString()}) {
    EXPECT_EQ(maintenanceTitle(emptyTrash, *de, platform), u"Papierkorb leeren");
  }
  EXPECT_EQ(maintenanceDetail(emptyTrash, *en, QString()),
            u"Permanently deletes all files currently in the Trash. This action cannot be undone.");
}

TEST(MaintenanceAction, RiskBadgesAndTimeOutMessage) {
  const auto es = catalogue("es");
  const auto en = catalogue("en");
  EXPECT_EQ(maintenanceRiskLabel(MaintenanceRisk::safe, *es), u"Seguro");
  EXPECT_EQ(maintenanceRiskLabel(MaintenanceRisk::moderate, *es), u"Moderado");
  const MaintenanceActionType spotlight = rebuildSpotlight;
  EXPECT_EQ(en->cleaner_maintTimedOut(maintenanceTitle(spotlight, *en, kMacos),
                                      static_cast<int>(maintenanceWaitLimit(spotlight).count())),
            u"Rebuild Spotlight Index did not finish within 120 minutes and was given up on. It "
            u"may still be "
            u"running in the background.");
}

}  // namespace
}  // namespace zt::app::cleaner
