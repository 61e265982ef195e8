#include "files/duplicates.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>

#include "engines/security_engine.h"
#include "files/file_reading.h"
#include "files/file_times.h"
#include "files/hash.h"
#include "files/large_files.h"
#include "files/unprivileged.h"
#include "support/fake_environment.h"
#include "support/temp_dir.h"

namespace zt::files {
namespace {

namespace fs = std::filesystem;
using testing::kMiB;

// A tree with its own home and temporary folder, so no test file lies in a transient place
// by accident.
class DuplicatesTest : public ::testing::Test {
 protected:
  DuplicatesTest() : guard_(env_) {
    env_.variables["HOME"] = (dir_.path() / "home").string();
    env_.variables["TMPDIR"] = (dir_.path() / "scratch").string();
  }
  std::string root() const { return (dir_.path() / "tree").string(); }
  fs::path at(std::string_view relative) const { return dir_.path() / "tree" / relative; }
  void copy(std::string_view relative, std::string_view content) {
    dir_.write("tree/" + std::string(relative), content);
  }

  testing::TempDir dir_;
  testing::FakeEnvironment env_;
  platform::ScopedEnvironment guard_;
};

TEST_F(DuplicatesTest, DifferentSizesNeedNoHashing) {
  copy("a", "1");
  copy("b", "22");
  copy("c", "333");
  EXPECT_EQ(find_duplicate_files(root(), 0, true), bridge::DuplicateScanResultData{});
}

TEST_F(DuplicatesTest, FilesDifferingInTheLastByteAreNotDuplicates) {
  testing::write_sized(at("one.bin"), 5 * kMiB, 'x');
  testing::write_sized(at("two.bin"), 5 * kMiB, 'y');
  EXPECT_TRUE(find_duplicate_files(root(), kMiB, false).groups.empty());
}

TEST_F(DuplicatesTest, ThreeCopiesMakeOneGroup) {
  for (const char* name : {"a/x.bin", "b/x.bin", "c/x.bin"})
    testing::write_sized(at(name), 2 * kMiB);
  testing::write_sized(at("other.bin"), 2 * kMiB, 'q');
  const auto result = find_duplicate_files(root(), kMiB, false);
  ASSERT_EQ(result.groupCount, 1u);
  const auto& group = result.groups[0];
  EXPECT_EQ(group.size, 2 * kMiB);
  EXPECT_EQ(group.hash.size(), 64u);
  EXPECT_EQ(group.files.size(), 3u);
  EXPECT_EQ(result.wastedBytes, 4 * kMiB);
  EXPECT_EQ(std::count_if(group.files.begin(), group.files.end(), [](auto& f) { return f.keep; }),
            1);
}

TEST_F(DuplicatesTest, MinimumSizeIsInclusive) {
  testing::write_sized(at("small1"), kMiB - 1);
  testing::write_sized(at("small2"), kMiB - 1);
  testing::write_sized(at("exact1"), kMiB);
  testing::write_sized(at("exact2"), kMiB);
  const auto result = find_duplicate_files(root(), kMiB, false);
  ASSERT_EQ(result.groupCount, 1u);
  EXPECT_EQ(result.groups[0].size, kMiB);
}

TEST_F(DuplicatesTest, EmptyFilesGroupWithNothingWasted) {
  copy("e1", "");
  copy("e2", "");
  const auto result = find_duplicate_files(root(), 0, false);
  ASSERT_EQ(result.groupCount, 1u);
  EXPECT_EQ(result.wastedBytes, 0u);
}

TEST_F(DuplicatesTest, HiddenFilesCountOnlyWhenAskedFor) {
  copy("visible", "same");
  copy(".git/objects/blob", "same");
  copy(".hidden", "same");
  EXPECT_TRUE(find_duplicate_files(root(), 0, false).groups.empty());
  EXPECT_EQ(find_duplicate_files(root(), 0, true).groups.at(0).files.size(), 3u);
  // A root inside a dot-folder yields nothing without hidden files.
  copy(".dot/a", "x");
  copy(".dot/b", "x");
  EXPECT_TRUE(find_duplicate_files(at(".dot").string(), 0, false).groups.empty());
  EXPECT_EQ(find_duplicate_files(at(".dot").string(), 0, true).groupCount, 1u);
}

TEST_F(DuplicatesTest, LinksAreNeverPartOfAGroup) {
  copy("real/file", "content");
  copy("real/copy", "content");
  fs::create_directories(at("links"));
  fs::create_symlink(at("real/file"), at("links/file-link"));
  fs::create_symlink(at("real"), at("links/folder-link"));
  const auto result = find_duplicate_files(root(), 0, false);
  ASSERT_EQ(result.groupCount, 1u);
  EXPECT_EQ(result.groups[0].files.size(), 2u);
}

TEST_F(DuplicatesTest, GroupsWithMostWasteComeFirst) {
  for (int i = 0; i < 10; ++i) testing::write_sized(at("ten/" + std::to_string(i)), 1'000'000);
  testing::write_sized(at("two/a"), 5'000'000);
  testing::write_sized(at("two/b"), 5'000'000);
  const auto result = find_duplicate_files(root(), 0, false);
  ASSERT_EQ(result.groupCount, 2u);
  EXPECT_EQ(result.groups[0].files.size(), 10u);
  EXPECT_EQ(result.wastedBytes, 9'000'000u + 5'000'000u);
}

// Two names of one file are one file: they never pair up. Removing a name of a file with
// other names frees nothing, so such a file is only ever the one kept; of several, the one that
// looks most like the original, and the others leave the group.
TEST_F(DuplicatesTest, HardLinksAreOneFileAndNeverOfferedForRemoval) {
  struct Case {
    const char* what;
    std::vector<std::string> copies;                         // separate files with the same content
    std::vector<std::pair<std::string, std::string>> names;  // {copy, another name of it}
    const char* newest;                                      // the most recently modified copy
    std::vector<std::string> group;                          // empty: no group
    const char* kept;
  };
  constexpr std::uint64_t kSize = 3000;
  const Case cases[] = {
      {"two names only", {"a/file"}, {{"a/file", "b/link"}}, "a/file", {}, ""},
      {"three names only",
       {"a/file"},
       {{"a/file", "b/link"}, {"a/file", "c/link"}},
       "a/file",
       {},
       ""},
      {"a linked file and a copy, the linked one newer",
       {"a/file", "c/copy"},
       {{"a/file", "b/link"}},
       "a/file",
       {"a/file", "c/copy"},
       "a/file"},
      {"a linked file and a newer copy: the linked one is still kept",
       {"a/file", "c/copy"},
       {{"a/file", "b/link"}},
       "c/copy",
       {"a/file", "c/copy"},
       "a/file"},
      {"a name outside the tree",
       {"a/file", "c/copy"},
       {{"a/file", "../outside"}},
       "c/copy",
       {"a/file", "c/copy"},
       "a/file"},
      {"two copies", {"a/file", "c/copy"}, {}, "c/copy", {"a/file", "c/copy"}, "c/copy"},
      {"two linked files and a copy: the newer linked one stays, the other leaves",
       {"a/file", "c/copy", "e/third"},
       {{"a/file", "b/link"}, {"c/copy", "d/link"}},
       "c/copy",
       {"c/copy", "e/third"},
       "c/copy"},
      {"two linked files only",
       {"a/file", "c/copy"},
       {{"a/file", "b/link"}, {"c/copy", "d/link"}},
       "c/copy",
       {},
       ""},
  };
  for (const auto& c : cases) {
    fs::remove_all(at(""));
    fs::remove_all(dir_.path() / "outside");
    for (const auto& copy : c.copies) {
      testing::write_sized(at(copy), kSize);
      testing::set_times(at(copy), copy == c.newest ? 2000 : 1000, copy == c.newest ? 2000 : 1000);
    }
    for (const auto& [copy, name] : c.names) {
      fs::create_directories(at(name).parent_path());
      fs::create_hard_link(at(copy), at(name));
    }
    const auto result = find_duplicate_files(root(), 0, false);
    if (c.group.empty()) {
      EXPECT_EQ(result.groupCount, 0u) << c.what;
      EXPECT_EQ(result.wastedBytes, 0u) << c.what;
      continue;
    }
    ASSERT_EQ(result.groupCount, 1u) << c.what;
    EXPECT_EQ(result.wastedBytes, (c.group.size() - 1) * kSize) << c.what;
    // A linked file is in the group under whichever of its names the walk met first.
    const auto namesOf = [&](const std::string& copy) {
      std::set<std::string> names{at(copy).string()};
      for (const auto& [of, name] : c.names) {
        if (of == copy) names.insert(at(name).string());
      }
      return names;
    };
    const auto& files = result.groups[0].files;
    ASSERT_EQ(files.size(), c.group.size()) << c.what;
    for (const auto& copy : c.group) {
      const auto names = namesOf(copy);
      EXPECT_EQ(std::count_if(files.begin(), files.end(),
                              [&](const auto& file) { return names.contains(file.path); }),
                1)
          << c.what << ": " << copy;
    }
    const auto kept =
        std::find_if(files.begin(), files.end(), [](const auto& f) { return f.keep; });
    ASSERT_NE(kept, files.end()) << c.what;
    EXPECT_TRUE(namesOf(c.kept).contains(kept->path)) << c.what << ": " << kept->path;
  }
}

TEST_F(DuplicatesTest, InvalidOrMissingRootsAreSaid) {
  copy("file", "x");
  const struct {
    std::string path;
    std::uint8_t problem;
  } cases[] = {{"", 1},
               {"relative/path", 1},
               {"/" + std::string(4096, 'a'), 1},
               {root() + "/missing", 1},
               {at("file").string(), 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(find_duplicate_files(c.path, 0, true),
              (bridge::DuplicateScanResultData{{}, 0, 0, {c.problem, 0}}))
        << c.path;
  }
}

// Two names for one content where one name is not UTF-8, and a file literally named as that
// name would read after a lossy conversion, holding other bytes: each is listed under its own
// bytes, in its own group.
TEST_F(DuplicatesTest, NamesThatAreNotUtf8AreListedExactlyNeverTurnedIntoOthers) {
  testing::write_sized(at("x\xff.bin"), 3000, 'p');
  testing::write_sized(at("z.bin"), 3000, 'p');
  testing::write_sized(at("x\xef\xbf\xbd.bin"), 3000, 'q');
  testing::write_sized(at("other\xef\xbf\xbd.bin"), 3000, 'q');
  testing::write_sized(at("d\xfe/a.bin"), 3000, 'r');  // below a folder whose name is not UTF-8
  testing::write_sized(at("r.bin"), 3000, 'r');
  for (const std::size_t kept : {std::size_t{1}, std::size_t{250'000}}) {
    const auto result = find_duplicate_files_keeping(root(), 0, true, kept);
    EXPECT_EQ(result.coverage, (bridge::ScanCoverageData{0, 0})) << kept;
    ASSERT_EQ(result.groupCount, 3u) << kept;
    std::set<std::set<std::string>> groups;
    for (const auto& group : result.groups) {
      std::set<std::string> paths;
      for (const auto& file : group.files) {
        EXPECT_TRUE(paths.insert(file.path).second) << "listed twice: " << file.path;
        EXPECT_EQ(hash_file_sha256(file.path), group.hash) << file.path;
      }
      groups.insert(paths);
    }
    EXPECT_EQ(groups, (std::set<std::set<std::string>>{
                          {at("x\xff.bin").string(), at("z.bin").string()},
                          {at("x\xef\xbf\xbd.bin").string(), at("other\xef\xbf\xbd.bin").string()},
                          {at("d\xfe/a.bin").string(), at("r.bin").string()}}))
        << kept;
  }
}

TEST_F(DuplicatesTest, UnreadableFoldersAndRootsAreSaid) {
  testing::open_to_everyone(dir_.path());
  testing::write_sized(at("a.bin"), 100);
  testing::write_sized(at("b.bin"), 100);
  testing::write_sized(at("locked/c.bin"), 100);
  fs::permissions(at("locked"), fs::perms::none);
  testing::expect_unprivileged([&] {
    const auto result = find_duplicate_files(root(), 0, true);
    if (result.coverage != bridge::ScanCoverageData{0, 1}) return std::string("coverage");
    if (result.groupCount != 1 || result.groups[0].files.size() != 2) return std::string("group");
    return std::string();
  });
  testing::expect_unprivileged([&] {
    const auto result = find_duplicate_files(at("locked").string(), 0, true);
    return result == bridge::DuplicateScanResultData{{}, 0, 0, {3, 0}} ? std::string()
                                                                       : std::string("root");
  });
  fs::permissions(at("locked"), fs::perms::owner_all);
}

TEST_F(DuplicatesTest, TheOriginalIsChosenByPlaceNameAndTime) {
  const auto home = dir_.path() / "home";
  auto pair = [&](const fs::path& a, std::int64_t ta, const fs::path& b, std::int64_t tb) {
    dir_.write(fs::relative(a, dir_.path()).string(), "same bytes");
    dir_.write(fs::relative(b, dir_.path()).string(), "same bytes");
    testing::set_times(a, ta, ta);
    testing::set_times(b, tb, tb);
    const auto result = find_duplicate_files(home.string(), 0, false);
    fs::remove(a);
    fs::remove(b);
    for (const auto& file : result.groups.at(0).files) {
      if (file.keep) return file.path;
    }
    return std::string();
  };
  // Outside Downloads wins even when older.
  EXPECT_EQ(pair(home / "Downloads/report.pdf", 2000, home / "Documents/report.pdf", 1000),
            (home / "Documents/report.pdf").string());
  // A plain name wins over a copy name whatever the times.
  EXPECT_EQ(pair(home / "Documents/report.pdf", 1000, home / "Documents/report copy.pdf", 2000),
            (home / "Documents/report.pdf").string());
  // Otherwise the more recently modified file.
  EXPECT_EQ(pair(home / "Documents/a.pdf", 1000, home / "Documents/b.pdf", 2000),
            (home / "Documents/b.pdf").string());
  // Inside a Trash folder counts as transient.
  EXPECT_EQ(pair(home / "Trash/x.pdf", 3000, home / "Documents/x.pdf", 1000),
            (home / "Documents/x.pdf").string());
}

// Transient places are judged by where a file really is, also when the chosen folder is a
// link to the home folder.
TEST_F(DuplicatesTest, ARootReachedThroughALinkStillKnowsDownloads) {
  const auto home = dir_.path() / "home";
  dir_.write("home/Downloads/report.pdf", "same bytes");
  dir_.write("home/Documents/report.pdf", "same bytes");
  testing::set_times(home / "Downloads/report.pdf", 2000, 2000);
  testing::set_times(home / "Documents/report.pdf", 1000, 1000);
  fs::create_directory_symlink(home, dir_.path() / "home-link");
  const auto result = find_duplicate_files((dir_.path() / "home-link").string(), 0, false);
  ASSERT_EQ(result.groupCount, 1u);
  for (const auto& file : result.groups[0].files) {
    EXPECT_EQ(file.keep, file.path.find("Documents") != std::string::npos) << file.path;
  }
}

// Reading every file of a search does not make the files "in use": their access times stay as
// they were (also for a user who may not keep another owner's, who reads them all the same),
// so the next large-files scan still calls them stale.
TEST_F(DuplicatesTest, ASearchLeavesAccessTimesAsTheyWere) {
  constexpr std::int64_t kLongAgo = 1'600'000'000;  // 2020
  const auto accessed = [](const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return static_cast<std::int64_t>(status.st_atim.tv_sec);
  };
  const auto control = dir_.path() / "control.bin";
  testing::write_sized(control, 1000);
  testing::set_times(control, kLongAgo, kLongAgo - 100);
  { std::ifstream(control) >> std::ws; }
  if (accessed(control) == kLongAgo) GTEST_SKIP() << "this file system keeps no access times";

  const std::vector<fs::path> copies{at("a/x.bin"), at("b/x.bin"), at("c/x.bin")};
  for (const auto& copy : copies) {
    testing::write_sized(copy, 2 * kMiB);
    testing::set_times(copy, kLongAgo, kLongAgo - 100);
  }
  fs::permissions(copies[2], fs::perms::others_read, fs::perm_options::add);
  ASSERT_EQ(find_duplicate_files(root(), kMiB, false).groupCount, 1u);
  for (const auto& copy : copies) EXPECT_EQ(accessed(copy), kLongAgo) << copy;
  const auto large =
      find_large_files_at(root(), kMiB, 500, static_cast<std::uint64_t>(std::time(nullptr)));
  ASSERT_EQ(large.files.size(), 3u);
  for (const auto& file : large.files) EXPECT_TRUE(file.stale) << file.path;

  // Another owner's file is read without that promise, never left out.
  testing::open_to_everyone(dir_.path());
  testing::open_to_everyone(at(""));
  testing::open_to_everyone(at("c"));
  testing::expect_unprivileged([&]() -> std::string {
    auto fd = open_regular_file_for_scan(copies[2].string());
    if (!fd)
      return "cannot open another owner's readable file: error " + std::to_string(fd.error());
    char byte = 0;
    return read_once(fd->get(), &byte, 1) == 1 ? std::string() : "cannot read it";
  });
}

TEST(ChooseOriginal, CompleteTieGoesToTheLaterFileAndShorterPathsWin) {
  const std::vector<std::filesystem::path> roots;
  EXPECT_EQ(choose_original({{"/d/a", 5, false}, {"/d/a", 5, false}}, roots), 1u);
  EXPECT_EQ(choose_original({{"/d/bb", 5, false}, {"/d/a", 5, false}}, roots), 1u);
  EXPECT_EQ(choose_original({{"/d/a", 5, false}, {"/d/b", 5, false}}, roots), 0u);
  EXPECT_EQ(choose_original({{"/t/a", 9, false}, {"/d/a", 1, false}}, {"/t"}), 1u);
}

// The first walk keeps the candidates while they are few and walks again past the limit;
// both roads give the same groups, files in walk order and originals.
TEST_F(DuplicatesTest, KeptCandidatesAndASecondWalkGiveTheSameAnswer) {
  for (int folder = 0; folder < 12; ++folder) {
    const std::string prefix = "f" + std::to_string(folder) + "/";
    copy(prefix + "same.txt", "shared content");
    copy(prefix + "pair" + std::to_string(folder % 3) + ".txt",
         "pair " + std::to_string(folder % 3));
    copy(prefix + "own.txt", "only here " + std::to_string(folder * 1000));
    copy(prefix + "near.txt", "near copy " + std::to_string(folder % 2 ? 1 : 2));
  }
  copy(".hidden/same.txt", "shared content");
  for (const bool hidden : {false, true}) {
    const auto kept = find_duplicate_files_keeping(root(), 0, hidden, 1'000);
    ASSERT_EQ(kept.groupCount, 6u);
    for (const std::size_t limit : {0, 1, 7, 48}) {
      EXPECT_EQ(find_duplicate_files_keeping(root(), 0, hidden, limit), kept) << limit;
    }
    EXPECT_EQ(find_duplicate_files(root(), 0, hidden), kept);
  }
}

TEST(LooksLikeCopy, NamesMadeByDuplicateCommands) {
  const std::pair<const char*, bool> cases[] = {
      {"/d/report (2).pdf", true},
      {"/d/report copy.pdf", true},
      {"/d/report copy 2.pdf", true},
      {"/d/rapport - copie.doc", true},
      {"/d/foto cópia3.jpg", true},
      {"/d/FOTO CÓPIA.jpg", true},
      {"/d/copy of report.txt", true},
      {"/d/kopie van verslag.doc", true},
      {"/d/report.pdf", false},
      {"/d/report ().pdf", false},
      {"/d/report (a).pdf", false},
      {"/d/photocopy.pdf", false},
      {"/d/.copy", false},
      {"/d/copyright.txt", false},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(looks_like_copy(path), expected) << path;
}

TEST(TransientLocation, RootsAndTrashFolders) {
  const std::vector<std::filesystem::path> roots = {"/home/u/Downloads", "/tmp"};
  EXPECT_TRUE(is_transient_location("/home/u/Downloads/a", roots));
  EXPECT_FALSE(is_transient_location("/home/u/Downloads2/a", roots));
  EXPECT_TRUE(is_transient_location("/data/.Trash/a", roots));
  EXPECT_TRUE(is_transient_location("/mnt/x/$RECYCLE.BIN/a", roots));
  EXPECT_FALSE(is_transient_location("/data/trash/a", roots));
}

}  // namespace
}  // namespace zt::files
