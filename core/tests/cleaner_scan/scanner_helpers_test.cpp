#include "cleaner/scanner_helpers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "cleaner/folder_size.h"
#include "cleaner/scan_progress.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

namespace fs = std::filesystem;
using testing::days_ago;

TEST(FolderSize, CountsRegularFilesOnlyAndFollowsNoLink) {
  testing::ScanFixture fixture;
  const auto folder = fixture.folder("tree");
  fixture.file("tree/ten", 10, days_ago(3));
  const auto twoDaysAgo = days_ago(2);  // read once: a slow run may cross a second
  fixture.file("tree/sub/five", 5, twoDaysAgo);
  const auto big = fixture.file("elsewhere/big", 1000, days_ago(1));
  fs::create_symlink(big, folder / "link-to-big");
  fs::create_symlink(folder, fixture.home() / "link-to-tree");

  const auto size = folder_size_and_newest(folder);
  EXPECT_EQ(size.bytes, 15u);
  EXPECT_EQ(size.newest.seconds, twoDaysAgo);
  EXPECT_TRUE(size.complete);
  // A removal takes away a link and nothing of what it points to.
  EXPECT_EQ(folder_size_and_newest(fixture.home() / "link-to-tree").bytes, 0u);
  EXPECT_EQ(folder_size_and_newest(big).bytes, 1000u);
}

// A folder measures what removing it frees: a file with ten names in the tree counts once,
// as du counts it, and a file that keeps a name outside the tree frees nothing of it.
TEST(FolderSize, AFileWithSeveralNamesCountsOnceAndOnlyWhenAllAreInside) {
  struct Case {
    const char* what;
    bool nameOutside;
    std::uint64_t bytes;
  };
  const Case cases[] = {
      {"every name inside", false, 2007},
      {"one name outside", true, 7},
  };
  for (const auto& c : cases) {
    testing::ScanFixture fixture;
    const auto folder = fixture.folder("tree");
    const auto shared = fixture.file("tree/a/shared", 2000, days_ago(3));
    for (int i = 1; i < 10; ++i) {
      fs::create_hard_link(shared, folder / ("name" + std::to_string(i)));
    }
    if (c.nameOutside) fs::create_hard_link(shared, fixture.folder("elsewhere") / "outside");
    fixture.file("tree/own", 7, days_ago(3));
    EXPECT_EQ(folder_size_and_newest(folder).bytes, c.bytes) << c.what;
  }
}

TEST(FolderSize, ALooseFileWithAnotherNameFreesNothing) {
  testing::ScanFixture fixture;
  const auto file = fixture.file("cache.db", 80'000, days_ago(3));
  struct stat info {};
  ASSERT_EQ(::lstat(file.c_str(), &info), 0);
  EXPECT_EQ(regular_file_size(info).bytes, 80'000u);
  fs::create_hard_link(file, fixture.folder("kept") / "cache.db");
  ASSERT_EQ(::lstat(file.c_str(), &info), 0);
  EXPECT_EQ(regular_file_size(info).bytes, 0u);
  EXPECT_FALSE(qualifies(regular_file_size(info), std::nullopt));
}

TEST(FolderSize, EmptyAndMissingFoldersMeasureZeroAtTheEpoch) {
  testing::ScanFixture fixture;
  const auto empty = folder_size_and_newest(fixture.folder("empty"));
  EXPECT_EQ(empty.bytes, 0u);
  EXPECT_EQ(empty.newest, FileTime{});
  EXPECT_FALSE(qualifies(empty, std::nullopt));
  EXPECT_EQ(folder_size_and_newest(fixture.home() / "missing").bytes, 0u);
}

TEST(FolderSize, DepthLimitLeavesDeeperFilesOut) {
  testing::ScanFixture fixture;
  fixture.file("m/1/2/3.txt", 3, days_ago(1));
  fixture.file("m/1/2/3/4.txt", 4, days_ago(1));
  EXPECT_EQ(folder_size_and_newest(fixture.home() / "m", 3).bytes, 3u);
  EXPECT_EQ(folder_size_and_newest(fixture.home() / "m").bytes, 7u);
}

TEST(FolderSize, AWalkCutByAStopIsIncompleteAndNeverQualifies) {
  testing::ScanFixture fixture;
  for (int i = 0; i < 100; ++i) fixture.file("many/f" + std::to_string(i), 1, days_ago(9));
  ScopedProgressReporter reporter([] { return true; }, {});
  const auto size = folder_size_and_newest(fixture.home() / "many");
  EXPECT_FALSE(size.complete);
  EXPECT_EQ(size.bytes, 62u);  // root, then 62 files; the 64th tick stops
  EXPECT_FALSE(qualifies(size, std::nullopt));
  const auto later = folder_size_and_newest(fixture.home() / "many");
  EXPECT_EQ(later.bytes, 0u);
  EXPECT_FALSE(later.complete);
}

TEST(FolderSize, QualifiesOnlyWhenStrictlyOlderThanTheCutoff) {
  const FolderSize size{10, FileTime{100, 0}, true};
  EXPECT_TRUE(qualifies(size, FileTime{100, 1}));
  EXPECT_FALSE(qualifies(size, FileTime{100, 0}));
  EXPECT_TRUE(qualifies(size, std::nullopt));
}

TEST(ScannerHelpers, JoinRelativePathSkipsEmptySegments) {
  EXPECT_EQ(join_relative_path("/x", "a//b/"), fs::path("/x/a/b"));
  EXPECT_EQ(join_relative_path("/x", ""), fs::path("/x"));
  EXPECT_EQ(join_relative_path("/x", "/a"), fs::path("/x/a"));
}

TEST(ScannerHelpers, EpochSecondsDropsFractionsAndClampsBefore1970) {
  EXPECT_EQ(epoch_seconds(FileTime{-1, 100'000'000}), 0u);  // 0.9 s before 1970
  EXPECT_EQ(epoch_seconds(FileTime{1, 900'000'000}), 1u);
}

TEST(ScannerHelpers, TimeBeforeNeverOverflows) {
  const auto cutoff = time_before(FileTime{1'700'000'000, 0}, std::chrono::hours(4294967295LL));
  EXPECT_EQ(cutoff.seconds, 1'700'000'000 - 15'461'882'262'000);
}

TEST(ScannerHelpers, KeyValueFileLaterKeysWinAndValuesKeepEqualsSigns) {
  testing::TempDir temp;
  const auto file = temp.write("kv", "path=/a\r\npath = /b\nx\na=b=c");
  const auto values = read_key_value_file(file);
  ASSERT_TRUE(values);
  EXPECT_EQ(values->size(), 2u);
  EXPECT_EQ(values->at("path"), "/b");
  EXPECT_EQ(values->at("a"), "b=c");
  EXPECT_FALSE(read_key_value_file(temp.path() / "missing"));
}

TEST(ScannerHelpers, SubfoldersAreSortedAndLinksLeftOut) {
  testing::TempDir temp;
  temp.mkdir("f/b");
  temp.mkdir("f/a");
  temp.write("f/file", "x");
  fs::create_directory_symlink(temp.path() / "f/a", temp.path() / "f/c");
  const auto folders = list_subfolders_sorted(temp.path() / "f");
  ASSERT_EQ(folders.size(), 2u);
  EXPECT_EQ(folders[0].filename(), "a");
  EXPECT_EQ(folders[1].filename(), "b");
  EXPECT_TRUE(list_subfolders_sorted(temp.path() / "missing").empty());
}

TEST(ScannerHelpers, RunningProcessesAreReadAtMostOncePerCategory) {
  int reads = 0;
  RunningProcessesOnce processes([&] {
    ++reads;
    return std::vector<std::vector<std::string>>{{"/bin/a"}};
  });
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(processes.get().size(), 1u);
  EXPECT_EQ(processes.get().size(), 1u);
  EXPECT_EQ(reads, 1);
}

TEST(ScannerHelpers, TrustedLocationsMustBeAbsoluteAndDeletable) {
  testing::ScanFixture fixture;
  const auto home = fixture.home().string();
  EXPECT_EQ(trusted_location(home + "/cache"), fs::path(home + "/cache"));
  EXPECT_EQ(trusted_location(home, "sub"), fs::path(home + "/sub"));
  EXPECT_FALSE(trusted_location(std::string("relative/cache")));
  EXPECT_FALSE(trusted_location(std::string("")));
  EXPECT_FALSE(trusted_location(std::nullopt));
  EXPECT_FALSE(trusted_location(home));                      // the home folder itself
  EXPECT_FALSE(trusted_location(home + "/Library/Caches"));  // a data folder
  EXPECT_FALSE(trusted_location(std::string("/usr/lib")));   // a system folder
  EXPECT_FALSE(trusted_location(std::string("/")));
}

}  // namespace
}  // namespace zt::cleaner
