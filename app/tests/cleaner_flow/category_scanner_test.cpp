#include <gtest/gtest.h>

#include "fakes.h"
#include "features/cleaner/services/junk_category_scanner.h"

namespace zt::app::cleaner {
namespace {

using C = ScanCategory;
using namespace testing;

JunkFile localItem(const QString& path, qint64 size) {
  JunkFile file;
  file.path = path;
  file.size = size;
  return file;
}

InterfaceCacheScan answering(QList<JunkFile> items, int* calls = nullptr) {
  return [items, calls](int) {
    if (calls) ++*calls;
    return readyFuture(items);
  };
}

QList<CategoryResult> scanNow(JunkCategoryScanner& scanner, C category,
                              CategoryScanOptions options = {}) {
  auto future = scanner.scanCategory(category, 7, false, std::move(options));
  waitFor(future);
  return future.result();
}

struct CategoryScannerTest : ::testing::Test {
  FakeJunkCore core;
  MemoryPreferences prefs;
};

TEST_F(CategoryScannerTest, CloudStorageStaysOnTheInterfaceSide) {
  JunkCategoryScanner scanner(core, prefs, answering({localItem("/c/1", 3), localItem("/c/2", 4)}));
  const auto results = scanNow(scanner, C::cloudStorage);
  ASSERT_EQ(results.size(), 1);
  EXPECT_EQ(results[0].bytes, 7);
  EXPECT_TRUE(core.scanned.isEmpty());

  JunkCategoryScanner empty(core, prefs, answering({}));
  EXPECT_TRUE(scanNow(empty, C::cloudStorage).isEmpty());
  JunkCategoryScanner failing(core, prefs,
                              [](int) { return failedFuture<QList<JunkFile>>("boom"); });
  EXPECT_TRUE(scanNow(failing, C::cloudStorage).isEmpty());
}

TEST_F(CategoryScannerTest, DevToolsMergesInterfaceItemsNotCoveredByTheCore) {
  core.scans["devTools"] = {categoryRecord("devTools", {entry("C:\\tools\\F\\", 100)})};
  JunkCategoryScanner scanner(
      core, prefs, {},
      answering({localItem("C:/tools/F/IdeaIC/log.txt", 5), localItem("C:/tools/FX/a", 7)}));
  const auto results = scanNow(scanner, C::devTools);
  ASSERT_EQ(results.size(), 1);
  ASSERT_EQ(results[0].files.size(), 2);
  EXPECT_EQ(results[0].files[1].path, QStringLiteral("C:/tools/FX/a"));
  EXPECT_EQ(results[0].bytes, 107);
}

TEST_F(CategoryScannerTest, DevToolsWithoutACoreResultGetsTheInterfaceOnes) {
  JunkCategoryScanner scanner(core, prefs, {}, answering({localItem("/a", 2), localItem("/b", 3)}));
  const auto results = scanNow(scanner, C::devTools);
  ASSERT_EQ(results.size(), 1);
  EXPECT_EQ(results[0].bytes, 5);
}

TEST_F(CategoryScannerTest, AStoppedScanAsksNobody) {
  int interfaceCalls = 0;
  JunkCategoryScanner scanner(core, prefs, answering({}, &interfaceCalls),
                              answering({}, &interfaceCalls));
  CategoryScanOptions options;
  options.stopped = [] { return true; };
  EXPECT_TRUE(scanNow(scanner, C::devTools, options).isEmpty());
  EXPECT_TRUE(core.scanned.isEmpty());
  EXPECT_EQ(interfaceCalls, 0);
  EXPECT_FALSE(scanStopped());  // the zone closed with the scan
}

TEST_F(CategoryScannerTest, FailuresAndUnknownKeysGiveNothing) {
  core.failingScans = {"logs"};
  JunkCategoryScanner scanner(core, prefs);
  EXPECT_TRUE(scanNow(scanner, C::logs).isEmpty());
  core.scans["mail"] = {categoryRecord("notACategory", {entry("/m", 1)}),
                        categoryRecord("mail", {entry("/m", 1)})};
  const auto results = scanNow(scanner, C::mail);
  ASSERT_EQ(results.size(), 1);
  EXPECT_EQ(results[0].category, C::mail);
}

TEST_F(CategoryScannerTest, PlainScanWithoutTokenAndProjectRootsFirst) {
  prefs.roots = {"/work"};
  JunkCategoryScanner scanner(core, prefs);
  scanNow(scanner, C::devEnvironments);
  EXPECT_EQ(core.plainScans, 1);
  EXPECT_EQ(core.projectRoots, QStringList{"/work"});
  CategoryScanOptions options;
  options.cancelToken = 5;
  scanNow(scanner, C::logs, options);
  EXPECT_EQ(core.plainScans, 1);
}

TEST(ScanStopZone, AnswersFalseOutsideAndTheQuestionInside) {
  EXPECT_FALSE(scanStopped());
  bool flag = false;
  {
    ScanStopZone zone([&] { return flag; });
    EXPECT_FALSE(scanStopped());
    flag = true;
    EXPECT_TRUE(scanStopped());
  }
  EXPECT_FALSE(scanStopped());
}

}  // namespace
}  // namespace zt::app::cleaner
