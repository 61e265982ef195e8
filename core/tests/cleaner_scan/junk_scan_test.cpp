#include "cleaner/junk_scan.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "cleaner/junk_categories.h"
#include "cleaner/offered_paths.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

using testing::days_ago;

std::vector<std::uint8_t> tags_of(const JunkScanResult& result) {
  std::vector<std::uint8_t> tags;
  for (const auto& category : result) tags.push_back(category.tag);
  return tags;
}

TEST(JunkCategories, KeysMatchExactlyAndAppCacheIsUserCache) {
  EXPECT_EQ(junk_category_from_key("appCache"), JunkCategoryTag::UserCache);
  EXPECT_EQ(junk_category_from_key("creativeApps"), JunkCategoryTag::CreativeApps);
  EXPECT_EQ(junk_category_from_key("SystemCache"), std::nullopt);
  EXPECT_EQ(junk_category_from_key("windowsOld"), std::nullopt);
  EXPECT_EQ(junk_category_from_key("logs "), std::nullopt);
  EXPECT_EQ(result_key(JunkCategoryTag::UserCache), "userCache");
  EXPECT_EQ(parse_junk_categories({"mail", "x", "mail", "logs"}),
            (std::vector<JunkCategoryTag>{JunkCategoryTag::Mail, JunkCategoryTag::Mail,
                                          JunkCategoryTag::Logs}));
}

TEST(OfferedPaths, APathIsOfferedOnceAndNothingInsideOrAboveItByALaterCategory) {
  const auto item = [](std::string path, std::vector<std::filesystem::path> more = {}) {
    JunkItem made;
    made.path = std::move(path);
    made.paths = std::move(more);
    return made;
  };
  constexpr const char* kNextCategory = "";
  OfferedPaths offered;
  const std::pair<const char*, std::optional<bool>> steps[] = {
      {"/h/.cache/pip", true},         {"/h/.cache/pip/", false},  // a repeat within the category
      {"/h/.cache/pip/http", true},  // a category may nest its own items
      {kNextCategory, std::nullopt},   {"/h/.cache/pip", false},   {"/h/.cache/./pip", false},
      {"/h/.cache/pip/wheels", false}, {"/h/.cache", false},       {"/", false},
      {"/h/.cache/pipx", true},        {"docker://image/1", true}, {kNextCategory, std::nullopt},
      {"docker://image/1", false},     {"docker://image/2", true}, {"docker://image", true},
  };
  for (const auto& [path, expected] : steps) {
    if (!expected) {
      offered.end_category();
      continue;
    }
    EXPECT_EQ(offered.offer_once(item(path)), *expected) << path;
  }
  // An item is judged by all its paths, and a refused one leaves none of them behind.
  offered.end_category();
  EXPECT_FALSE(offered.offer_once(item("/h/a", {"/h/.cache/pip/x"})));
  EXPECT_TRUE(offered.offer_once(item("/h/a", {"/h/b"})));
  offered.end_category();
  EXPECT_FALSE(offered.offer_once(item("/h/b/c")));
}

class JunkScan : public ::testing::Test {
 protected:
  testing::ScanFixture fixture;

  void SetUp() override {
    fixture.environment().platform = HostPlatform::MacOS;
    fixture.file("Library/Mail/V10/account/box.mbox", 100, days_ago(1));
    fixture.file("Library/Logs/app.log", 40, days_ago(10));
    fixture.file("Library/Logs/fresh.log", 40, days_ago(0));
  }

  JunkScanResult scan(std::vector<std::string> keys, std::uint32_t minAgeHours = 0) {
    return run_junk_scan_in(JunkScanRequest{std::move(keys), minAgeHours, false, 0},
                            fixture.environment());
  }
};

TEST_F(JunkScan, CategoriesRunOnceInRequestOrderWithUnknownKeysDropped) {
  const auto result = scan({"logs", "mail", "Mail", "mail", "windowsOld"});
  EXPECT_EQ(tags_of(result), (std::vector<std::uint8_t>{3, 8}));
  EXPECT_EQ(result[1].items.size(), 1u);
  EXPECT_EQ(result[1].totalBytes, 100u);
  // Both names of the user caches are one category, scanned once.
  EXPECT_EQ(tags_of(scan({"appCache", "userCache", "appCache"})), (std::vector<std::uint8_t>{1}));
}

TEST_F(JunkScan, APathOfferedByAnEarlierCategoryIsNeitherOfferedNorCountedAgain) {
  // The user caches take ~/.cache/logs whole, the user logs its files one by one.
  fixture.file(".cache/logs/tool.log", 30, days_ago(10));
  const auto logsFirst = scan({"logs", "userCache"});
  ASSERT_EQ(logsFirst.size(), 2u);
  EXPECT_EQ(logsFirst[0].totalBytes, 110u);
  EXPECT_TRUE(logsFirst[1].items.empty());
  EXPECT_EQ(logsFirst[1].totalBytes, 0u);
  const auto cachesFirst = scan({"userCache", "logs"});
  ASSERT_EQ(cachesFirst.size(), 2u);
  ASSERT_EQ(cachesFirst[0].items.size(), 1u);
  EXPECT_EQ(cachesFirst[0].items[0].path, fixture.home() / ".cache/logs");
  EXPECT_EQ(cachesFirst[0].totalBytes + cachesFirst[1].totalBytes, 110u);
}

// A volume's Trash folder is Empty Trash's to empty, and a mount point is another file system:
// neither is offered by any category, nor anything inside one or holding one.
TEST_F(JunkScan, NoTrashFolderAndNoMountPointIsEverOffered) {
  fixture.environment().platform = HostPlatform::Linux;
  fixture.file("Downloads/.Trash-0/files/old.iso", 500, days_ago(400));
  fixture.file("Downloads/.Trash/x", 50, days_ago(400));
  fixture.file("Downloads/old-folder/setup.bin", 70, days_ago(400));
  fixture.file(".cache/tmpfsapp/blob", 30, days_ago(10));
  fixture.file(".cache/holder/mounted/blob", 30, days_ago(10));
  fixture.file(".cache/plain/blob", 20, days_ago(10));
  fixture.file(".local/share/Trash/files/gone.txt", 10, days_ago(10));
  fixture.environment().mountPoints = {fixture.home() / ".cache/tmpfsapp",
                                       fixture.home() / ".cache/holder/mounted"};
  const auto result = run_junk_scan_in(
      JunkScanRequest{{"downloads", "userCache", "logs"}, 0, true, 30}, fixture.environment());
  std::vector<std::string> offered;
  for (const auto& category : result) {
    for (const auto& item : category.items) {
      offered.push_back(item.path.lexically_relative(fixture.home()).string());
    }
  }
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered, (std::vector<std::string>{".cache/plain", "Downloads/old-folder"}));
}

TEST_F(JunkScan, OnlyUnknownKeysGiveNoCategories) {
  EXPECT_TRUE(scan({"SystemCache", "windowsOld"}).empty());
  EXPECT_TRUE(scan({}).empty());
}

TEST_F(JunkScan, ACategoryThatFindsNothingIsStillListed) {
  const auto result = scan({"appCache", "iosBackups"});
  EXPECT_EQ(tags_of(result), (std::vector<std::uint8_t>{1, 10}));
  EXPECT_TRUE(result[1].items.empty());
  EXPECT_EQ(result[1].totalBytes, 0u);
}

TEST_F(JunkScan, MinimumAgeZeroTakesEverythingOlderThanNowAndTheLargestAgeTakesNothing) {
  EXPECT_EQ(scan({"logs"}, 0)[0].items.size(), 2u);
  EXPECT_EQ(scan({"logs"}, 48)[0].items.size(), 1u);
  EXPECT_TRUE(scan({"logs"}, 4294967295u)[0].items.empty());
}

TEST_F(JunkScan, TotalsCountItemsAndSumTheirSizes) {
  const auto result = scan({"logs"});
  EXPECT_EQ(result[0].item_count(), 2u);
  EXPECT_EQ(result[0].totalBytes, 80u);
}

// A walked folder's files count as they are measured, not only when their category closes:
// the last record shows them, and the scan's total reaches its caller.
TEST_F(JunkScan, TheFilesOfAWalkAreCountedAsTheyAreMeasured) {
  for (int i = 0; i < 150; ++i) {
    fixture.file("Library/Caches/Firefox/f" + std::to_string(i), 2, days_ago(5));
  }
  std::vector<CountedFiles> sent;
  CountedFiles counted;
  auto now = std::chrono::steady_clock::time_point{};
  const auto result = run_reported_junk_scan_in(
      JunkScanRequest{{"browserData"}, 0, false, 0}, fixture.environment(), [] { return false; },
      [&](std::uint64_t, const CountedFiles& files, std::string_view) { sent.push_back(files); },
      [&] { return now += std::chrono::milliseconds(60); }, &counted);
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(counted, (CountedFiles{150, 300}));
  ASSERT_GE(sent.size(), 2u);
  EXPECT_GT(sent.back().files, 0u) << "the records grew during the walk";
  EXPECT_LE(sent.back().files, 150u);
}

TEST_F(JunkScan, ATokenCancelledBeforeTheCallGivesNoCategoriesAndNoRecord) {
  int records = 0;
  const auto result = run_reported_junk_scan_in(
      JunkScanRequest{{"logs", "mail"}, 0, false, 0}, fixture.environment(), [] { return true; },
      [&](std::uint64_t, const CountedFiles&, std::string_view) { ++records; });
  EXPECT_TRUE(result.empty());
  EXPECT_EQ(records, 0);
}

TEST_F(JunkScan, ACancelDuringACategoryIsNoticedAtTheNextBoundary) {
  bool cancelled = false;
  int checks = 0;
  const auto result = run_reported_junk_scan_in(
      JunkScanRequest{{"logs", "mail", "logs"}, 0, false, 0}, fixture.environment(),
      [&] {
        ++checks;
        return cancelled;
      },
      [&](std::uint64_t, const CountedFiles&, std::string_view) { cancelled = true; });
  // The first record (sent inside "logs") cancels; fewer than 64 entries mean the scanner never
  // polls, so "logs" finishes whole and the scan stops before "mail".
  EXPECT_EQ(tags_of(result), (std::vector<std::uint8_t>{3}));
  EXPECT_EQ(result[0].items.size(), 2u);
  EXPECT_EQ(checks, 2);
}

TEST_F(JunkScan, AStopInsideAWalkDropsTheCutItemButKeepsTheCategoryFoundSoFar) {
  for (int i = 0; i < 70; ++i) {
    fixture.file("Library/Caches/Google/Chrome/f" + std::to_string(i), 1, days_ago(5));
  }
  fixture.file("Library/Caches/Firefox/a", 5, days_ago(5));
  bool cancelled = false;
  const auto result = run_reported_junk_scan_in(
      JunkScanRequest{{"browserData", "mail"}, 0, false, 0}, fixture.environment(),
      [&] { return cancelled; },
      [&](std::uint64_t, const CountedFiles&, std::string_view) { cancelled = true; });
  ASSERT_EQ(tags_of(result), (std::vector<std::uint8_t>{2}));
  EXPECT_TRUE(result[0].items.empty());  // Chrome was cut at its 64th entry; Firefox never walked
}

}  // namespace
}  // namespace zt::cleaner
