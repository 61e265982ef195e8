#include <gtest/gtest.h>

#include "cleaner/cache_patterns.h"
#include "cleaner/category_scanners.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

using testing::days_ago;
using testing::run_family;

TEST(CachePatterns, BrowserNamesIgnoreCaseButNotExtraWords) {
  EXPECT_TRUE(is_browser_cache_name("GOOGLE"));
  EXPECT_TRUE(is_browser_cache_name("Com.Google.Chrome"));
  EXPECT_TRUE(is_browser_cache_name("firefox"));
  EXPECT_FALSE(is_browser_cache_name("Google Drive"));
  EXPECT_EQ(cache_owner_patterns().size(), 88u);
}

TEST(CachePatterns, OwnerPatternsCoverAndLieAbove) {
  using L = CacheLocation;
  EXPECT_TRUE(match_path_patterns(L::ApplicationSupport, "Code/CachedData/1.90"));
  EXPECT_FALSE(match_path_patterns(L::ApplicationSupport, "Code"));
  EXPECT_TRUE(match_path_patterns_alt(L::ApplicationSupport, "Code"));
  EXPECT_FALSE(match_path_patterns_alt(L::ApplicationSupport, "Code/CachedData"));
  EXPECT_FALSE(match_path_patterns_alt(L::ApplicationSupport, ""));
  EXPECT_TRUE(match_path_patterns(L::LocalAppData, "Google/AndroidStudio2024.1/caches"));
  EXPECT_FALSE(match_path_patterns(L::LibraryCaches, "Google/AndroidStudio2024.1/caches"));
  EXPECT_TRUE(match_path_patterns(L::LibraryCaches, "JETBRAINS/IntelliJIdea"));
  EXPECT_FALSE(match_path_patterns(L::LibraryCaches, "JetBrainsToolbox"));
  EXPECT_TRUE(match_path_patterns(L::LibraryCaches, "/./Homebrew"));
}

TEST(BrowserCaches, EachExistingOldFolderIsAnItemWithItsBrowserName) {
  testing::ScanFixture f;
  f.file("Library/Caches/Google/Chrome/a", 10, days_ago(3));
  f.file(".cache/google-chrome/b", 20, days_ago(3));
  f.file(".cache/mozilla/firefox/young", 20, days_ago(0.001));
  f.folder("Library/Caches/Firefox/empty");
  f.file(".cache/vivaldi/c", 5, days_ago(3));
  const auto findings = run_family(scan_browser_caches, f.environment(), {std::chrono::hours(1)});
  ASSERT_EQ(findings.items.size(), 3u);
  EXPECT_EQ(findings.items[0].label.args.at(0), "Chrome");
  EXPECT_EQ(findings.items[1].label.args.at(0), "Chrome");
  EXPECT_EQ(findings.items[1].size, 20u);
  EXPECT_EQ(findings.items[2].label.args.at(0), "Vivaldi");
  EXPECT_EQ(findings.items[2].label.code, "browserCache");
}

}  // namespace
}  // namespace zt::cleaner
