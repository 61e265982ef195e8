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

// Chrome's Code Cache below its configuration folder is an application cache to the core; while
// Chrome holds that folder it stays out of the offer, as the Browsers tab leaves it alone.
TEST_F(CategoryScannerTest, ARunningBrowsersFoldersAreLeftOutWithANote) {
  const QString codeCache = QStringLiteral("/h/.config/google-chrome/Default/Code Cache");
  core.scans["userCache"] = {
      categoryRecord("userCache", {entry(codeCache, 500), entry("/h/.config/Slack/Cache", 100),
                                   entry("/h/.config/chromium/Default/GPUCache", 50)})};
  core.scans["logs"] = {categoryRecord("logs", {entry("/h/.local/state/log/a.log", 5)})};
  const BrowserFolder chrome{BrowserKind::chrome, QStringLiteral("/h/.config/google-chrome/")};
  const BrowserFolder chromeCache{BrowserKind::chrome, QStringLiteral("/h/.cache/google-chrome")};
  const BrowserFolder chromium{BrowserKind::chromium, QStringLiteral("/h/.config/chromium")};
  std::optional<QList<BrowserFolder>> held;
  int asked = 0;
  OpenBrowserGuard guard;
  guard.folders = [&] { return QList<BrowserFolder>{chrome, chromeCache, chromium}; };
  guard.heldFolders = [&] {
    ++asked;
    return readyFuture(held);
  };
  JunkCategoryScanner scanner(core, prefs, {}, {}, guard);
  struct Case {
    const char* name;
    std::optional<QList<BrowserFolder>> held;
    QStringList kept;
    std::optional<QString> note;  // its code
    QStringList noteArgs;
    qint64 leftOut;
  };
  const Case cases[] = {
      {"Chrome runs", QList<BrowserFolder>{chrome, chromeCache},
       QStringList{"/h/.config/Slack/Cache", "/h/.config/chromium/Default/GPUCache"},
       QStringLiteral("browsersOpen"), QStringList{"Chrome"}, 500},
      {"no browser runs",
       QList<BrowserFolder>{},
       QStringList{codeCache, "/h/.config/Slack/Cache", "/h/.config/chromium/Default/GPUCache"},
       std::nullopt,
       {},
       0},
      {"running browsers unknown",
       std::nullopt,
       QStringList{"/h/.config/Slack/Cache"},
       QStringLiteral("browsersUnknown"),
       {},
       550},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    held = c.held;
    const auto results = scanNow(scanner, C::userCache);
    ASSERT_EQ(results.size(), 1);
    QStringList kept;
    for (const JunkFile& file : results[0].files) kept << file.path;
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(results[0].bytes, 650 - c.leftOut);
    if (!c.note) {
      EXPECT_TRUE(results[0].notes.isEmpty());
      continue;
    }
    ASSERT_EQ(results[0].notes.size(), 1);
    EXPECT_EQ(results[0].notes[0].code, c.note);
    EXPECT_EQ(results[0].notes[0].args, c.noteArgs);
    EXPECT_EQ(results[0].notes[0].bytes, c.leftOut);
  }
  // Nothing in a browser's folder: the running browsers are not even asked.
  const int before = asked;
  ASSERT_EQ(scanNow(scanner, C::logs).size(), 1);
  EXPECT_EQ(asked, before);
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
