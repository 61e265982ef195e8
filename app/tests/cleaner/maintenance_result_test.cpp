#include "features/cleaner/models/maintenance_result.h"

#include <gtest/gtest.h>

#include "l10n/catalogue_fixture.h"

namespace zt::app::cleaner {
namespace {

using app::testing::catalogue;
using app::testing::kLanguages;
using app::testing::SixTexts;

const QString kMacosName = QStringLiteral("macos");
const QString kLinuxName = QStringLiteral("linux");

MaintenanceResult reply(const QVariantMap& map) {
  auto result = MaintenanceResult::fromMap(map);
  EXPECT_TRUE(result.has_value());
  return result.value_or(MaintenanceResult{});
}

std::optional<QString> englishText(const QVariantMap& map) {
  return reply(map).text(*catalogue("en"), kLinuxName);
}

TEST(MaintenanceResultCode, ParsesEveryNameExactly) {
  for (int i = 0; i < kMaintenanceResultCodeCount; ++i) {
    const auto code = static_cast<MaintenanceResultCode>(i);
    EXPECT_EQ(parseMaintenanceResultCode(maintenanceResultCodeName(code)), code);
  }
  EXPECT_EQ(maintenanceResultCodeName(MaintenanceResultCode::noResponse), u"noResponse");
  EXPECT_EQ(parseMaintenanceResultCode(QStringLiteral("DnsFlushed")), std::nullopt);
  EXPECT_EQ(parseMaintenanceResultCode(QStringLiteral("dnsFlushed ")), std::nullopt);
  EXPECT_EQ(parseMaintenanceResultCode(QStringLiteral("invalidArguments")), std::nullopt);
  EXPECT_EQ(parseMaintenanceResultCode(std::nullopt), std::nullopt);
}

struct TextRow {
  const char* name;
  QVariantMap map;
  std::optional<QString> expected;
};

// clang-format off
const TextRow kEnglishRows[] = {
    {"done", {{"code", "done"}}, "Done"},
    {"launched", {{"code", "launched"}}, "Action launched"},
    {"dns, blanks around the code", {{"code", "  dnsFlushed  "}, {"message", "flushed"}}, "DNS cache flushed"},
    {"noDnsCache", {{"code", "noDnsCache"}}, "No DNS cache runs on this system: nothing to flush"},
    {"arpFlushed", {{"code", "arpFlushed"}}, "ARP cache flushed"},
    {"fontCacheRebuilt", {{"code", "fontCacheRebuilt"}}, "Font cache rebuilt"},
    {"clipboard, no tool", {{"code", "clipboardCleared"}}, "Clipboard cleared"},
    {"clipboard, blank tool", {{"code", "clipboardCleared"}, {"arg", "  "}}, "Clipboard cleared"},
    {"clipboard with tool", {{"code", "clipboardCleared"}, {"arg", "wl-copy"}}, "Clipboard cleared (wl-copy)"},
    {"clipboardHeldByXclip", {{"code", "clipboardHeldByXclip"}}, "Clipboard cleared (xclip holds the empty selection)"},
    {"trashEmptied", {{"code", "trashEmptied"}}, "Trash emptied"},
    {"trashAlreadyEmpty", {{"code", "trashAlreadyEmpty"}}, "Trash already empty"},
    {"tempFilesCleared", {{"code", "tempFilesCleared"}}, "Temp files cleared (files in use were skipped)"},
    {"temp items, none given", {{"code", "tempItemsCleared"}}, "Cleared 0 temp items"},
    {"temp items with skipped", {{"code", "tempItemsCleared"}, {"number", 3}, {"skipped", 1}, {"notRemoved", 0}},
     "Cleared 3 temp items, 1 still in use or too recent"},
    {"temp items not removed", {{"code", "tempItemsCleared"}, {"number", 1}, {"skipped", 0}, {"notRemoved", 2}},
     "Cleared 1 temp item, 2 could not be removed"},
    {"temp items, all three", {{"code", "tempItemsCleared"}, {"number", 5}, {"skipped", 2}, {"notRemoved", 1}},
     "Cleared 5 temp items, 2 still in use or too recent, 1 could not be removed"},
    {"iconCacheRebuilt", {{"code", "iconCacheRebuilt"}}, "Icon cache rebuilt"},
    {"storeCacheCleared", {{"code", "storeCacheCleared"}}, "Store cache cleared"},
    {"networkResetNeedsRestart", {{"code", "networkResetNeedsRestart"}}, "Network stack reset. Restart Windows to finish."},
    {"journalCleaned", {{"code", "journalCleaned"}}, "Journal logs cleaned (>7 days)"},
    {"pageCacheDropped", {{"code", "pageCacheDropped"}}, "Page cache dropped"},
    {"ssd, no detail", {{"code", "ssdTrimmed"}}, "SSD TRIM completed"},
    {"ssd with detail", {{"code", "ssdTrimmed"}, {"detail", "/: 1.2 GiB trimmed\n"}}, "SSD TRIM completed: /: 1.2 GiB trimmed"},
    {"dockReset", {{"code", "dockReset"}}, "Dock reset to defaults"},
    {"packageCacheCleaned", {{"code", "packageCacheCleaned"}}, "Package cache cleaned"},
    {"old snaps 0", {{"code", "oldSnapsRemoved"}, {"number", 0}}, "Removed 0 old snap revisions"},
    {"old snaps 1", {{"code", "oldSnapsRemoved"}, {"number", 1}}, "Removed 1 old snap revision"},
    {"noOldSnaps", {{"code", "noOldSnaps"}}, "No old snap revision to remove"},
    {"mail index 0", {{"code", "mailIndexRemoved"}}, "Removed 0 index files. Mail will rebuild on next launch."},
    {"mail index 1", {{"code", "mailIndexRemoved"}, {"number", 1}}, "Removed 1 index file. Mail will rebuild on next launch."},
    {"mail index 4", {{"code", "mailIndexRemoved"}, {"number", 4}}, "Removed 4 index files. Mail will rebuild on next launch."},
    {"mailIndexNotFound", {{"code", "mailIndexNotFound"}}, "No Mail index files found to rebuild"},
    {"cancelledByUser", {{"code", "cancelledByUser"}}, "Cancelled by the user"},
    {"failed, no detail", {{"code", "failed"}, {"message", "boom"}}, "Error"},
    {"failed, blank detail", {{"code", "failed"}, {"detail", " \t"}}, "Error"},
    {"failed with detail", {{"code", "failed"}, {"detail", "permission denied"}}, "Failed: permission denied"},
    {"exit code -1", {{"code", "failedWithExitCode"}, {"number", -1}}, "Failed with exit code -1"},
    {"didNotFinish", {{"code", "didNotFinish"}}, "The command did not finish"},
    {"still running 0", {{"code", "stillRunning"}}, "Still running. It may still finish in the background."},
    {"still running 1", {{"code", "stillRunning"}, {"number", 1}}, "Still running after 1 second. It may still finish in the background."},
    {"still running 2", {{"code", "stillRunning"}, {"number", 2.9}}, "Still running after 2 seconds. It may still finish in the background."},
    {"elevationFailed", {{"code", "elevationFailed"}, {"number", 126}}, "Failed to execute elevated command (error 126)"},
    {"commandNotFound", {{"code", "commandNotFound"}, {"arg", "fstrim"}}, "fstrim is not installed"},
    {"noClipboardTool", {{"code", "noClipboardTool"}}, "No clipboard tool found. Install one of: wl-copy (Wayland), xsel, or xclip."},
    {"clipboardNotTaken", {{"code", "clipboardNotTaken"}}, "xclip did not take the clipboard selection. Is a display server running?"},
    {"homeNotSet", {{"code", "homeNotSet"}}, "The HOME variable is not set"},
    {"mailDataNotFound", {{"code", "mailDataNotFound"}}, "Mail data directory not found"},
    {"removeFailed", {{"code", "removeFailed"}, {"arg", "/tmp/x"}}, "Failed to remove /tmp/x"},
    {"removeFailed with detail", {{"code", "removeFailed"}, {"arg", "/tmp/x"}, {"detail", "busy"}}, "Failed to remove /tmp/x: busy"},
    {"unknownAction", {{"code", "unknownAction"}, {"arg", "defrag"}}, "Unknown action: defrag"},
    {"notAvailable", {{"code", "notAvailable"}}, "Not available on this platform"},
    {"noAdminPrompt", {{"code", "noAdminPrompt"}, {"message", "Error getting authority: Error initializing authority: Could not connect: No such file or directory"}}, "No administrator prompt is available (no polkit agent)"},
    {"noResponse", {{"code", "noResponse"}}, "No response from the system"},
    {"unknown code shows the message", {{"code", "quantumFlush"}, {"message", "  Quantum flushed \n"}}, "Quantum flushed"},
    {"no code shows the message", {{"message", "All good"}}, "All good"},
    {"unknown code, blank message", {{"code", "quantumFlush"}, {"message", "  "}}, std::nullopt},
    {"nothing at all", {}, std::nullopt},
};
// clang-format on

TEST(MaintenanceResult, CodeToMessageTable) {
  for (const TextRow& row : kEnglishRows) EXPECT_EQ(englishText(row.map), row.expected) << row.name;
}

TEST(MaintenanceResult, PresentButEmptyDetailStillNamesTheFailure) {
  MaintenanceResult result;
  result.code = QStringLiteral("failed");
  result.detail = QString();
  EXPECT_EQ(result.text(*catalogue("en"), kLinuxName), u"Failed: ");
}

TEST(MaintenanceResult, TrashMessagesFollowThePlatformPerLanguage) {
  const MaintenanceResult emptied = reply({{"code", "trashEmptied"}});
  const auto nl = catalogue("nl");
  EXPECT_EQ(emptied.text(*nl, kMacosName), u"Prullenmand geleegd");
  EXPECT_EQ(emptied.text(*nl, kLinuxName), u"Prullenbak geleegd");
  EXPECT_EQ(emptied.text(*catalogue("en"), QStringLiteral("windows")), u"Recycle Bin emptied");
  EXPECT_EQ(emptied.text(*catalogue("pt"), kLinuxName), u"Lixo esvaziado");
  EXPECT_EQ(emptied.text(*catalogue("de"), QStringLiteral("windows")), u"Papierkorb geleert");
}

TEST(MaintenanceResult, ZeroCountsPerLanguage) {
  const MaintenanceResult snaps = reply({{"code", "oldSnapsRemoved"}, {"number", 0}});
  const MaintenanceResult temp =
      reply({{"code", "tempItemsCleared"}, {"number", 0}, {"skipped", 0}});
  const SixTexts snapTexts{
      u"Removed 0 old snap revisions",           u"0 alte Snap-Revisionen entfernt",
      u"0 revisiones antiguas de snap quitadas", u"0 ancienne révision snap supprimée",
      u"0 oude snap-revisies verwijderd",        u"0 revisão antiga de snap removida"};
  const SixTexts tempTexts{u"Cleared 0 temp items",
                           u"0 temporäre Elemente gelöscht",
                           u"0 elementos temporales vaciados",
                           u"0 élément temporaire supprimé",
                           u"0 tijdelijke items geleegd",
                           u"0 itens temporários limpos"};
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const auto l10n = catalogue(kLanguages[i]);
    EXPECT_EQ(snaps.text(*l10n, kLinuxName), QString::fromUtf16(snapTexts[i])) << kLanguages[i];
    EXPECT_EQ(temp.text(*l10n, kLinuxName), QString::fromUtf16(tempTexts[i])) << kLanguages[i];
  }
}

TEST(MaintenanceResult, ReadsTheReplyMap) {
  const MaintenanceResult result = reply({{"success", true},
                                          {"message", " raw message "},
                                          {"code", " dnsFlushed "},
                                          {"arg", ""},
                                          {"number", 12.9},
                                          {"detail", "  "},
                                          {"skipped", "3"},
                                          {"notRemoved", 2.5}});
  EXPECT_EQ(result.message, u" raw message ");
  EXPECT_EQ(result.code, u"dnsFlushed");
  EXPECT_EQ(result.knownCode(), MaintenanceResultCode::dnsFlushed);
  EXPECT_EQ(result.arg, std::nullopt);
  EXPECT_EQ(result.number, 12);
  EXPECT_EQ(result.detail, std::nullopt);
  EXPECT_EQ(result.skipped, 0);
  EXPECT_EQ(result.notRemoved, 2);
  EXPECT_EQ(reply({{"number", "12"}}).number, std::nullopt);
  EXPECT_EQ(reply({{"number", true}}).number, std::nullopt);
  EXPECT_EQ(reply({{"code", 5}}).code, std::nullopt);
}

TEST(MaintenanceResult, MalformedRepliesAreRefused) {
  EXPECT_FALSE(MaintenanceResult::fromMap({{"success", "yes"}}).has_value());
  EXPECT_FALSE(MaintenanceResult::fromMap({{"success", 1}}).has_value());
  EXPECT_FALSE(MaintenanceResult::fromMap({{"message", 42}}).has_value());
  EXPECT_TRUE(MaintenanceResult::fromMap({{"success", false}, {"message", "x"}}).has_value());
}

TEST(MaintenanceResult, AFailedCallBecomesAFailedReply) {
  const MaintenanceResult result = MaintenanceResult::fromError(QStringLiteral("channel closed"));
  EXPECT_EQ(result.knownCode(), MaintenanceResultCode::failed);
  EXPECT_EQ(result.message, u"channel closed");
  EXPECT_EQ(result.text(*catalogue("fr"), kLinuxName), u"Échec : channel closed");
}

}  // namespace
}  // namespace zt::app::cleaner
