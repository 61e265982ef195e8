#include "files/large_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engines/security_engine.h"
#include "files/file_times.h"
#include "support/temp_dir.h"

namespace zt::files {
namespace {

namespace fs = std::filesystem;
constexpr std::uint64_t kNow = 1'800'000'000;
constexpr std::uint64_t kStale = 15'552'000;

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
  const auto found = find_large_files_at(dir.path().string(), 1000, 500, kNow);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0], (bridge::LargeFileData{"film.MKV", (dir.path() / "movies/film.MKV").string(),
                                             3000, 2, kNow - 20, kNow - 10, false}));
  EXPECT_EQ(found[1].fileClass, 0);
  // Equal sizes keep walk order, which is whatever the folder lists; both are there.
  EXPECT_EQ(found[1].size, found[2].size);
}

TEST(LargeFiles, MinimumSizeIsInclusiveAndResultsAreCut) {
  testing::TempDir dir;
  for (int i = 0; i < 5; ++i) testing::write_sparse(dir.path() / std::to_string(i), 100 + i);
  EXPECT_EQ(names_of(find_large_files_at(dir.path().string(), 103, 500, kNow)),
            (std::vector<std::string>{"4", "3"}));
  EXPECT_EQ(names_of(find_large_files_at(dir.path().string(), 0, 2, kNow)),
            (std::vector<std::string>{"4", "3"}));
  EXPECT_TRUE(find_large_files_at(dir.path().string(), 0, 0, kNow).empty());
}

TEST(LargeFiles, HiddenPlacesAndLinksAreLeftOut) {
  testing::TempDir dir;
  testing::write_sparse(dir.path() / "visible", 10);
  testing::write_sparse(dir.path() / ".cache/big", 10);
  testing::write_sparse(dir.path() / ".hidden-file", 10);
  fs::create_symlink(dir.path() / "visible", dir.path() / "link");
  fs::create_symlink(dir.path() / ".cache", dir.path() / "folder-link");
  EXPECT_EQ(names_of(find_large_files_at(dir.path().string(), 0, 500, kNow)),
            (std::vector<std::string>{"visible"}));
  EXPECT_TRUE(find_large_files_at((dir.path() / ".cache").string(), 0, 500, kNow).empty());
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
  EXPECT_TRUE(find_large_files_at(dir.path().string(), 0, 5, kNow).at(0).stale);
  testing::set_times(file, 0, kNow - 5);  // no access time: the modification time decides
  EXPECT_FALSE(find_large_files_at(dir.path().string(), 0, 5, kNow).at(0).stale);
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
