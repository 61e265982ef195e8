#include <gtest/gtest.h>

#include "cleaner/category_scanners.h"
#include "cleaner/scanner_parts.h"
#include "coded_text/coded_text.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

using testing::days_ago;
using testing::relative_paths;
using testing::run_family;
using Paths = std::vector<std::string>;

TEST(SystemCaches, OldNonEmptyEntriesOfBothRootsAreListedAndBrowserNamesLeftOut) {
  testing::ScanFixture f;
  f.environment().platform = HostPlatform::MacOS;
  f.file("/Library/Caches/com.example.app/data", 20, days_ago(3));
  f.file("/Library/Caches/Google/Chrome/x", 20, days_ago(3));
  f.file("/Library/Caches/google/x", 20, days_ago(3));
  f.file("/Library/Caches/Google Drive Helper/x", 20, days_ago(3));
  f.file("/Library/Caches/empty-file", 0, days_ago(3));
  f.file("/Library/Caches/old-file.db", 7, days_ago(3));
  f.folder("/Library/Caches/empty-folder");
  f.file("/Library/Caches/young/old", 5, days_ago(3));
  f.file("/Library/Caches/young/new", 5, days_ago(0.01));
  f.file("/var/cache/com.example.tool/index", 30, days_ago(3));
  const auto findings = run_family(scan_system_caches, f.environment(), {std::chrono::hours(24)});
  auto paths = relative_paths(findings.items, f.root());
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (Paths{"Library/Caches/Google Drive Helper", "Library/Caches/com.example.app",
                          "Library/Caches/old-file.db", "var/cache/com.example.tool"}));
  for (const auto& item : findings.items) {
    EXPECT_EQ(item.label.code, "systemCache");
    EXPECT_EQ(item.label.args.at(0), item.path.filename().string());
  }
}

TEST(Mail, VersionFoldersAndWholeRootsAreSizedThreeLevelsDeep) {
  testing::ScanFixture f;
  f.file("Library/Mail/V9/acct/box.mbox/info", 10, days_ago(0));
  f.file("Library/Mail/V9/acct/box.mbox/Data/msg.emlx", 1000, days_ago(0));  // 4 levels down
  f.file("Library/Mail/V7/old", 10, days_ago(100));
  f.file("Library/Mail/V11/new", 10, days_ago(100));
  f.file("Library/Mail/top", 10, days_ago(100));
  f.file("Library/Thunderbird/Profiles/p.default/prefs.js", 15, days_ago(1));
  f.folder("Library/Group Containers/UBF8T346G9.Office/Outlook/Outlook 15 Profiles");
  const auto findings = run_family(scan_mail, f.environment());
  ASSERT_EQ(relative_paths(findings.items, f.home()),
            (Paths{"Library/Mail/V9", "Library/Thunderbird/Profiles"}));
  EXPECT_EQ(findings.items[0].size, 10u);
  EXPECT_EQ(findings.items[0].label, coded_text::coded_text_from_parts("mailAppData", {"V9"}));
  EXPECT_EQ(findings.items[0].risk, 2);
  EXPECT_EQ(findings.items[1].label.code, "thunderbirdProfiles");
}

TEST(IosBackups, BackupFoldersAreSizedAndNamedShort) {
  testing::ScanFixture f;
  const std::string device = "0123456789abcdef0123456789abcdef01234567";
  f.file("Library/Application Support/MobileSync/Backup/" + device + "/Manifest.db", 50,
         days_ago(0));
  f.file("Library/Application Support/MobileSync/Backup/stray.plist", 50, days_ago(9));
  f.folder("Library/Application Support/MobileSync/Backup/empty");
  const auto findings = run_family(scan_ios_backups, f.environment());
  ASSERT_EQ(findings.items.size(), 1u);
  EXPECT_EQ(findings.items[0].label.args, (std::vector<std::string>{"01234567\u20264567"}));
  EXPECT_EQ(findings.items[0].risk, 1);
}

TEST(IosBackups, NamesUpToTwelveCharactersStayWhole) {
  EXPECT_EQ(shortened_backup_name("abcdefghijkl"), "abcdefghijkl");
  EXPECT_EQ(shortened_backup_name("abcdefghijklm"), "abcdefgh\u2026jklm");
  EXPECT_EQ(shortened_backup_name(
                "\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4"),
            "\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u2026\u00e4\u00e4\u00e4\u00e4");
}

TEST(HomeRelativeFamilies, WithoutAHomeFolderFindNothing) {
  testing::ScanFixture f;
  f.file("Library/Mail/V10/x", 10, days_ago(5));
  f.file("Downloads/x.zip", 10, days_ago(50));
  f.environment().home.reset();
  for (auto* family : {scan_mail, scan_ios_backups, scan_logs, scan_downloads, scan_browser_caches,
                       scan_dev_tool_caches}) {
    EXPECT_TRUE(run_family(family, f.environment()).items.empty());
  }
}

}  // namespace
}  // namespace zt::cleaner
