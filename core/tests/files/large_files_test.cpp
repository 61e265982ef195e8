#include "files/large_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engines/security_engine.h"
#include "files/file_times.h"
#include "files/unprivileged.h"
#include "support/temp_dir.h"

namespace zt::files {
namespace {

namespace fs = std::filesystem;
constexpr std::uint64_t kNow = 1'800'000'000;
constexpr std::uint64_t kStale = 15'552'000;

std::vector<bridge::LargeFileData> found_at(const std::string& root, std::uint64_t minSize,
                                            std::uint32_t maxResults,
                                            std::optional<std::uint64_t> now) {
  return find_large_files_at(root, minSize, maxResults, now).files;
}

std::vector<std::string> names_of(const std::vector<bridge::LargeFileData>& files) {
  std::vector<std::string> names;
  for (const auto& file : files) names.push_back(file.name);
  return names;
}

TEST(LargeFiles, BiggestFirstWithTheirClassesAndTimes) {
  testing::TempDir dir;
  testing::write_sparse(dir.path() / "movies/film.MKV", 3000);
  testing::write_sparse(dir.path() / "docs/a.pdf", 2000);
  testing::write_sparse(dir.path() / "docs/b.pdf", 2000);
  testing::write_sparse(dir.path() / "small.txt", 999);
  testing::set_times(dir.path() / "movies/film.MKV", kNow - 10, kNow - 20);
  const auto found = found_at(dir.path().string(), 1000, 500, kNow);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0], (bridge::LargeFileData{"film.MKV",
                                             (dir.path() / "movies/film.MKV").string(),
                                             3000,
                                             2,
                                             kNow - 20,
                                             kNow - 10,
                                             false,
                                             1,
                                             {}}));
  EXPECT_EQ(found[1].fileClass, 0);
  // Equal sizes keep walk order, which is whatever the folder lists; both are there.
  EXPECT_EQ(found[1].size, found[2].size);
}

TEST(LargeFiles, MinimumSizeIsInclusiveAndResultsAreCut) {
  testing::TempDir dir;
  for (int i = 0; i < 5; ++i) testing::write_sparse(dir.path() / std::to_string(i), 100 + i);
  EXPECT_EQ(names_of(found_at(dir.path().string(), 103, 500, kNow)),
            (std::vector<std::string>{"4", "3"}));
  EXPECT_EQ(names_of(found_at(dir.path().string(), 0, 2, kNow)),
            (std::vector<std::string>{"4", "3"}));
  EXPECT_TRUE(found_at(dir.path().string(), 0, 0, kNow).empty());
}

TEST(LargeFiles, HiddenPlacesAndLinksAreLeftOut) {
  testing::TempDir dir;
  testing::write_sparse(dir.path() / "visible", 10);
  testing::write_sparse(dir.path() / ".cache/big", 10);
  testing::write_sparse(dir.path() / ".hidden-file", 10);
  fs::create_symlink(dir.path() / "visible", dir.path() / "link");
  fs::create_symlink(dir.path() / ".cache", dir.path() / "folder-link");
  EXPECT_EQ(names_of(found_at(dir.path().string(), 0, 500, kNow)),
            (std::vector<std::string>{"visible"}));
  EXPECT_TRUE(found_at((dir.path() / ".cache").string(), 0, 500, kNow).empty());
}

// A 20 MB file with ten names is listed once, under the first name met, with the other names
// the scan met; a name outside the folder is counted but not named. It takes one place of the
// results, not ten.
TEST(LargeFiles, AFileWithTenNamesIsListedOnceWithItsOtherNames) {
  testing::TempDir dir;
  const fs::path root = dir.path() / "home";
  testing::write_sparse(root / "a/film.mkv", 20'000'000);
  std::set<std::string> names = {(root / "a/film.mkv").string()};
  for (const auto* name : {"a/again.mkv", "b/film.mkv", "b/c/film.mkv", "d/1.mkv", "d/2.mkv",
                           "d/3.mkv", "e/f/g/h/film.mkv", "film.mkv", "film.bin"}) {
    fs::create_directories((root / name).parent_path());
    fs::create_hard_link(root / "a/film.mkv", root / name);
    names.insert((root / name).string());
  }
  fs::create_hard_link(root / "a/film.mkv", dir.path() / "outside.mkv");
  testing::write_sparse(root / "b/other.mkv", 1000);
  const auto found = found_at(root.string(), 1000, 2, kNow);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[1].path, (root / "b/other.mkv").string());
  EXPECT_EQ(found[1].nameCount, 1u);
  EXPECT_TRUE(found[1].otherNames.empty());
  const auto& film = found[0];
  EXPECT_EQ(film.size, 20'000'000u);
  EXPECT_EQ(film.nameCount, 11u);
  ASSERT_EQ(film.otherNames.size(), 9u);
  std::set<std::string> listed(film.otherNames.begin(), film.otherNames.end());
  listed.insert(film.path);
  EXPECT_EQ(listed, names);
  EXPECT_EQ(film.name, std::string(fs::path(film.path).filename()));
}

// A name that is not UTF-8 is listed under its own bytes, beside the file whose name its lossy
// text would be, and its shown name is escaped so the two never read alike.
TEST(LargeFiles, NamesThatAreNotUtf8AreListedExactly) {
  testing::TempDir dir;
  testing::write_sparse(dir.path() / "x\xff.bin", 300);
  testing::write_sparse(dir.path() / "x\xef\xbf\xbd.bin", 200);  // the name the first would become
  testing::write_sparse(dir.path() / "x\\xff.bin", 150);         // the first one's escaped text
  testing::write_sparse(dir.path() / "d\xfe/inside.bin", 100);
  const auto scan = find_large_files_at(dir.path().string(), 50, 500, kNow);
  ASSERT_EQ(scan.files.size(), 4u);
  const std::pair<std::string, std::string> listed[] = {
      {"x\xff.bin", "x\\xff.bin"},
      {"x\xef\xbf\xbd.bin", "x\xef\xbf\xbd.bin"},
      {"x\\xff.bin", "x\\\\xff.bin"},
      {"d\xfe/inside.bin", "inside.bin"},
  };
  for (std::size_t i = 0; i < scan.files.size(); ++i) {
    EXPECT_EQ(scan.files[i].path, (dir.path() / listed[i].first).string());
    EXPECT_EQ(scan.files[i].name, listed[i].second);
    EXPECT_EQ(fs::file_size(scan.files[i].path), scan.files[i].size);
  }
  EXPECT_EQ(scan.coverage, (bridge::ScanCoverageData{0, 0}));
}

TEST(LargeFiles, AFolderThatCannotBeSearchedIsSaid) {
  testing::TempDir dir;
  testing::write_sparse(dir.path() / "file", 10);
  const struct {
    std::string root;
    std::uint8_t problem;
  } cases[] = {{(dir.path() / "absent").string(), 1},
               {(dir.path() / "file/below").string(), 1},
               {(dir.path() / "file").string(), 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(find_large_files_at(c.root, 0, 500, kNow),
              (bridge::LargeFileScanData{{}, {c.problem, 0}}))
        << c.root;
  }
}

TEST(LargeFiles, UnreadableFoldersAreCounted) {
  testing::TempDir dir;
  testing::open_to_everyone(dir.path());
  testing::write_sparse(dir.path() / "open/a", 10);
  testing::write_sparse(dir.path() / "locked/b", 10);
  testing::write_sparse(dir.path() / "more/c", 10);
  fs::permissions(dir.path() / "locked", fs::perms::none);
  const auto root = dir.path().string();
  testing::expect_unprivileged([&] {
    const auto scan = find_large_files_at(root, 0, 500, kNow);
    if (scan.coverage != bridge::ScanCoverageData{0, 1}) return std::string("coverage");
    return scan.files.size() == 2 ? std::string() : std::string("files");
  });
  testing::expect_unprivileged([&] {
    const auto scan = find_large_files_at(root + "/locked", 0, 500, kNow);
    return scan.coverage == bridge::ScanCoverageData{3, 0} ? std::string()
                                                           : std::string("root not said");
  });
  fs::permissions(dir.path() / "locked", fs::perms::owner_all);
}

TEST(LargeFiles, StaleBoundaryAndMissingTimes) {
  EXPECT_FALSE(is_stale(kNow - kStale, kNow));
  EXPECT_TRUE(is_stale(kNow - kStale - 1, kNow));
  EXPECT_FALSE(is_stale(kNow + 100, kNow));  // used in the future
  EXPECT_TRUE(is_stale(0, kNow));            // no time at all
  EXPECT_FALSE(is_stale(0, std::nullopt));   // no clock

  testing::TempDir dir;
  const auto file = dir.path() / "old";
  testing::write_sparse(file, 1);
  testing::set_times(file, kNow - kStale - 1, kNow);  // the access time decides
  EXPECT_TRUE(found_at(dir.path().string(), 0, 5, kNow).at(0).stale);
  testing::set_times(file, 0, kNow - 5);  // no access time: the modification time decides
  EXPECT_FALSE(found_at(dir.path().string(), 0, 5, kNow).at(0).stale);
}

TEST(FileClasses, ByLowerCasedExtension) {
  const std::pair<const char*, FileClass> cases[] = {
      {"a.pdf", FileClass::Documents},    {"b.JPG", FileClass::Images},
      {"c.jpg2", FileClass::Other},       {"d.mkv", FileClass::Video},
      {"e.flac", FileClass::Audio},       {"f.swift", FileClass::Code},
      {"g.tar.gz", FileClass::Archives},  {"Safari.app", FileClass::Applications},
      {"h.sqlite", FileClass::DataFiles}, {"README", FileClass::Other},
      {".pdf", FileClass::Other},         {"..", FileClass::Other},
      {"x.", FileClass::Other},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(classify_file(name), expected) << name;
}

}  // namespace
}  // namespace zt::files
