#include <gtest/gtest.h>

#include "fakes.h"
#include "features/cleaner/state/scan_results_notifier.h"

namespace zt::app::cleaner {
namespace {

using C = ScanCategory;
using testing::MemoryPreferences;

JunkFile scanItem(const QString& path, qint64 size, DeletionRisk risk = DeletionRisk::safe,
                  std::optional<QString> group = std::nullopt) {
  JunkFile file;
  file.path = path;
  file.size = size;
  file.risk = risk;
  file.group = group;
  return file;
}

CategoryResult category(C c, QList<JunkFile> files) {
  qint64 bytes = 0;
  for (const auto& f : files) bytes += f.size;
  return CategoryResult{c, files, bytes, {}};
}

ScanResult resultOf(QList<CategoryResult> categories) { return ScanResult{categories, 0, 0, 0}; }

struct ScanResultsTest : ::testing::Test {
  MemoryPreferences prefs;
  QSet<QString> onDisk;
  ScanResultsNotifier notifier{prefs, [this](const QString& p) { return onDisk.contains(p); }};
};

TEST_F(ScanResultsTest, DefaultSelectionFollowsRiskAndCategory) {
  struct Case {
    C category;
    DeletionRisk risk;
    bool selected;
  };
  const Case cases[] = {
      {C::userCache, DeletionRisk::safe, true},
      {C::userCache, DeletionRisk::moderate, true},
      {C::userCache, DeletionRisk::caution, false},
      {C::creativeApps, DeletionRisk::moderate, false},
      {C::devTools, DeletionRisk::moderate, false},
      {C::devEnvironments, DeletionRisk::moderate, false},
      {C::devTools, DeletionRisk::safe, true},
      {C::downloads, DeletionRisk::moderate, true},
  };
  for (const Case& c : cases) {
    notifier.setResults(resultOf({category(c.category, {scanItem("/x", 1, c.risk)})}));
    EXPECT_EQ(notifier.state().isFileSelected("/x"), c.selected)
        << categoryIdentifier(c.category).toStdString();
    EXPECT_EQ(notifier.state().isCategorySelected(c.category), c.selected);
  }
}

TEST_F(ScanResultsTest, NothingOutsideTheHomeFolderIsSelectedByDefault) {
  notifier.setHomeFolder("/home/u/");
  notifier.setResults(resultOf(
      {category(C::systemCache, {scanItem("/var/cache/debconf", 4), scanItem("/var/cache/apt", 8)}),
       category(C::userCache,
                {scanItem("/home/u/.cache/app", 1), scanItem("/home/user2/.cache/app", 2),
                 scanItem("/home/u2/.cache/app", 16)}),
       category(C::devTools, {scanItem("/data/pip-cache", 32)})}));
  EXPECT_EQ(notifier.state().selectedFilePaths(), QStringList{"/home/u/.cache/app"});
  EXPECT_FALSE(notifier.state().isCategorySelected(C::systemCache));
  notifier.selectAll();  // the user's own choice reaches everything
  EXPECT_EQ(notifier.selectedFileCount(), 6);
}

TEST_F(ScanResultsTest, ExclusionsAreHonouredAndStaleOnesPruned) {
  prefs.categories = {"logs"};
  prefs.files = {"/cache/a", "/gone", "/still-there"};
  onDisk = {"/still-there"};
  notifier.setResults(
      resultOf({category(C::logs, {scanItem("/logs/1", 5)}),
                category(C::userCache, {scanItem("/cache/a", 1), scanItem("/cache/b", 2)})}));
  const auto& state = notifier.state();
  EXPECT_FALSE(state.isCategorySelected(C::logs));
  EXPECT_EQ(state.selectedFilePaths(), QStringList{"/cache/b"});
  EXPECT_EQ(state.selectedBytes(), 2);
  EXPECT_EQ(prefs.files, (QStringList{"/cache/a", "/still-there"}));
}

TEST_F(ScanResultsTest, TogglingACategoryRecordsTheChoice) {
  prefs.files = {"/cache/a"};
  onDisk = {"/cache/a"};
  notifier.setResults(
      resultOf({category(C::userCache, {scanItem("/cache/a", 1), scanItem("/cache/b", 2)})}));
  notifier.toggleCategory(C::userCache);
  EXPECT_EQ(notifier.selectedFileCount(), 0);
  EXPECT_EQ(prefs.categories, QStringList{"userCache"});
  notifier.toggleCategory(C::userCache);
  EXPECT_EQ(notifier.selectedFileCount(), 2);
  EXPECT_TRUE(prefs.categories.isEmpty());
  EXPECT_TRUE(prefs.files.isEmpty());
}

TEST_F(ScanResultsTest, FileChoicesRecomputeCategoriesAndDeselectAllRecordsNothing) {
  notifier.setResults(resultOf(
      {category(C::userCache, {scanItem("/a", 1)}), category(C::logs, {scanItem("/b", 1)})}));
  notifier.setFilesSelected({"/a"}, false);
  EXPECT_FALSE(notifier.state().isCategorySelected(C::userCache));
  EXPECT_EQ(prefs.files, QStringList{"/a"});
  notifier.deselectAll();
  EXPECT_EQ(notifier.selectedFileCount(), 0);
  EXPECT_EQ(prefs.files, QStringList{"/a"});
}

TEST_F(ScanResultsTest, SelectAllSkipsDownloadKindsTheFilterHides) {
  notifier.setResults(resultOf(
      {category(C::downloads,
                {scanItem("/d/setup.dmg", 1, DeletionRisk::caution, QStringLiteral("installer")),
                 scanItem("/d/a.zip", 1, DeletionRisk::caution, QStringLiteral("archive"))}),
       category(C::userCache, {scanItem("/c", 1, DeletionRisk::caution)})}));
  prefs.files = {"/c"};
  notifier.setHiddenDownloadKinds([] { return QSet<QString>{QStringLiteral("installer")}; });
  notifier.selectAll();
  EXPECT_EQ(notifier.state().selectedFilePaths(), (QStringList{"/d/a.zip", "/c"}));
  EXPECT_TRUE(prefs.files.isEmpty());
}

TEST_F(ScanResultsTest, DefaultSelectionSkipsDownloadKindsTheFilterHides) {
  notifier.setHiddenDownloadKinds([] { return QSet<QString>{QStringLiteral("archive")}; });
  notifier.setResults(
      resultOf({category(C::downloads, {scanItem("/d/a.zip", 1, DeletionRisk::safe, "archive"),
                                        scanItem("/d/b.dmg", 1, DeletionRisk::safe, "installer")}),
                category(C::userCache, {scanItem("/c/a.zip", 1, DeletionRisk::safe, "archive")})}));
  // Only downloads are filtered by kind; a cache item with the same group stays selected.
  EXPECT_EQ(notifier.state().selectedFilePaths(), (QStringList{"/d/b.dmg", "/c/a.zip"}));
}

TEST_F(ScanResultsTest, MergeReplacesOnlyRescannedCategoriesAndKeepsSelection) {
  notifier.setResults(resultOf(
      {category(C::downloads, {scanItem("/d", 10)}),
       category(C::userCache, {scanItem("/c1", 5), scanItem("/c2", 5, DeletionRisk::caution)})}));
  notifier.mergeResults(
      resultOf({category(C::userCache, {scanItem("/c2", 5), scanItem("/c3", 50)})}), {C::userCache},
      false);
  const auto& state = notifier.state();
  ASSERT_EQ(state.result->categories.size(), 2);
  EXPECT_EQ(state.result->categories[0].category, C::userCache);  // largest first
  EXPECT_EQ(state.result->totalBytes, 65);
  EXPECT_EQ(state.selectedFilePaths(), QStringList{"/d"});  // fresh safe items stay unselected

  notifier.mergeResults(resultOf({}), {C::downloads}, false);
  EXPECT_EQ(notifier.state().result->categories.size(), 1);
  notifier.mergeResults(resultOf({category(C::downloads, {})}), {C::downloads}, true);
  EXPECT_EQ(notifier.state().result->categories.size(), 2);
}

}  // namespace
}  // namespace zt::app::cleaner
