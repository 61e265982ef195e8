#include <gtest/gtest.h>

#include <algorithm>

#include "cleaner/category_scanners.h"
#include "cleaner/scanner_helpers.h"
#include "support/scan_fixture.h"

namespace {

namespace zts = zt::testing;
using namespace zt::cleaner;

class UserCachesTest : public ::testing::Test {
 protected:
  UserCachesTest() { fixture_.environment().platform = HostPlatform::MacOS; }
  void old(std::string_view relative, std::size_t bytes = 100) {
    fixture_.file(relative, bytes, zts::days_ago(3));
  }
  ScannerFindings scan() {
    ScanOptions options;
    options.minimumAge = std::chrono::hours(24);
    return zts::run_family(scan_user_caches, fixture_.environment(), options);
  }
  std::vector<std::string> paths(const ScannerFindings& findings) {
    auto list = zts::relative_paths(findings.items, fixture_.home());
    std::ranges::sort(list);
    return list;
  }

  zts::ScanFixture fixture_;
};

TEST_F(UserCachesTest, CacheRootEntriesOlderThanTheCutoffAreOffered) {
  old("Library/Caches/com.example.app/data", 300);
  fixture_.file("Library/Caches/com.fresh.app/data", 100, zts::days_ago(1.0 / 24));
  fixture_.folder("Library/Caches/com.empty.app");
  old("Library/Caches/Homebrew/bottle");
  old("Library/Caches/GOOGLE/x");
  old("Library/Caches/Adobe/After Effects/x");
  old("Library/Caches/Adobe/Bridge/x", 50);
  old("Library/Caches/loose.db", 10);
  old("Library/Caches/empty.db", 0);
  old(".cache/.hidden/x", 5);
  old(".cache/pip/wheel");
  const auto findings = scan();
  EXPECT_EQ(paths(findings), (std::vector<std::string>{
                                 ".cache/.hidden", "Library/Caches/Adobe/Bridge",
                                 "Library/Caches/com.example.app", "Library/Caches/loose.db"}));
  for (const auto& item : findings.items) {
    if (item.path.filename() == "com.example.app") {
      EXPECT_EQ(item.label, label("cache", {"com.example.app"}));
      EXPECT_EQ(item.size, 300u);
      EXPECT_EQ(item.risk, kRiskSafe);
    }
    if (item.path.filename() == "Bridge") {
      EXPECT_EQ(item.label, label("cache", {"Adobe/Bridge"}));
    }
  }
}

TEST_F(UserCachesTest, ApplicationSupportCacheFoldersOneOrTwoLevelsDown) {
  old("Library/Application Support/Slack/Cache/a");
  old("Library/Application Support/Slack/Partitions/GPUCache/a");
  old("Library/Application Support/Slack/a/b/Cache/a");
  old("Library/Application Support/Code/Cache/a");
  old("Library/Application Support/Code/GPUCache/a");
  old("Library/Application Support/Zelmor Tarvo/Cache/a");
  old("Library/Application Support/.hidden/Cache/a");
  old("Library/Application Support/Blender/Cache/a");
  const auto findings = scan();
  EXPECT_EQ(paths(findings),
            (std::vector<std::string>{"Library/Application Support/Code/GPUCache",
                                      "Library/Application Support/Slack/Cache",
                                      "Library/Application Support/Slack/Partitions/GPUCache"}));
  for (const auto& item : findings.items) {
    if (item.path.filename() == "Cache") {
      EXPECT_EQ(item.label, label("appCache", {"Slack", "Cache"}));
    }
  }
}

}  // namespace
