#include "files/walker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/pseudo_file_systems.h"
#include "support/temp_dir.h"

namespace zt::files {
namespace {

namespace fs = std::filesystem;

struct Seen {
  std::string relative;
  int depth;
  EntryKind kind;
  bool operator<(const Seen& other) const { return relative < other.relative; }
};

std::vector<Seen> walk_all(const fs::path& root, WalkOptions options = {},
                           std::string_view skip = {}) {
  std::vector<Seen> seen;
  const std::string rootText = root.string();
  walk_tree(rootText, options, [&](const WalkEntry& entry) {
    std::string relative = entry.path().substr(std::min(entry.path().size(), rootText.size()));
    seen.push_back({relative, entry.depth(), entry.kind()});
    return !skip.empty() && entry.name() == skip ? WalkControl::SkipSubtree : WalkControl::Continue;
  });
  std::sort(seen.begin(), seen.end());
  return seen;
}

std::vector<std::string> names(const std::vector<Seen>& seen) {
  std::vector<std::string> out;
  for (const auto& s : seen) out.push_back(s.relative);
  return out;
}

TEST(Walker, ProducesRootThenEveryEntryWithDepthAndOwnType) {
  testing::TempDir dir;
  dir.write("a/b/file.txt", "x");
  dir.write("top", "y");
  fs::create_symlink(dir.path() / "a", dir.path() / "link-to-a");
  fs::create_symlink(dir.path() / "top", dir.path() / "link-to-top");

  const auto seen = walk_all(dir.path());
  EXPECT_EQ(names(seen), (std::vector<std::string>{"", "/a", "/a/b", "/a/b/file.txt", "/link-to-a",
                                                   "/link-to-top", "/top"}));
  const auto find = [&](std::string_view r) {
    return *std::find_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.relative == r; });
  };
  EXPECT_EQ(find("").depth, 0);
  EXPECT_EQ(find("/a/b/file.txt").depth, 3);
  EXPECT_EQ(find("/a/b").kind, EntryKind::Directory);
  EXPECT_EQ(find("/top").kind, EntryKind::Regular);
  // Links below the root are entries of their own and never entered.
  EXPECT_EQ(find("/link-to-a").kind, EntryKind::Symlink);
  EXPECT_EQ(find("/link-to-top").kind, EntryKind::Symlink);
}

TEST(Walker, FollowsARootThatIsALink) {
  testing::TempDir dir;
  dir.write("real/inner.txt", "x");
  fs::create_symlink(dir.path() / "real", dir.path() / "alias");
  const auto seen = walk_all(dir.path() / "alias");
  EXPECT_EQ(names(seen), (std::vector<std::string>{"", "/inner.txt"}));
  EXPECT_EQ(seen[0].kind, EntryKind::Directory);
}

TEST(Walker, AFileRootIsProducedAlone) {
  testing::TempDir dir;
  const auto file = dir.write("one.bin", "abc");
  const auto seen = walk_all(file);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].depth, 0);
  EXPECT_EQ(seen[0].kind, EntryKind::Regular);
}

TEST(Walker, MissingRootProducesNothing) {
  testing::TempDir dir;
  EXPECT_TRUE(walk_all(dir.path() / "absent").empty());
}

TEST(Walker, DepthLimitListsButDoesNotEnterTheDeepestFolders) {
  testing::TempDir dir;
  dir.write("1/2/3/deep.txt", "x");
  WalkOptions options;
  options.maxDepth = 2;
  EXPECT_EQ(names(walk_all(dir.path(), options)), (std::vector<std::string>{"", "/1", "/1/2"}));
  options.maxDepth = 0;
  EXPECT_EQ(names(walk_all(dir.path(), options)), (std::vector<std::string>{""}));
}

TEST(Walker, SkipSubtreeAndStop) {
  testing::TempDir dir;
  dir.write("keep/a", "x");
  dir.write("skip/b", "x");
  EXPECT_EQ(names(walk_all(dir.path(), {}, "skip")),
            (std::vector<std::string>{"", "/keep", "/keep/a", "/skip"}));
  int visited = 0;
  const bool finished = walk_tree(dir.path().string(), {}, [&](const WalkEntry&) {
    return ++visited == 2 ? WalkControl::Stop : WalkControl::Continue;
  });
  EXPECT_FALSE(finished);
  EXPECT_EQ(visited, 2);
}

TEST(Walker, UnreadableFolderIsSkippedAndTheWalkGoesOn) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  testing::TempDir dir;
  dir.write("locked/secret", "x");
  dir.write("open/visible", "x");
  fs::permissions(dir.path() / "locked", fs::perms::none);
  const auto seen = names(walk_all(dir.path()));
  fs::permissions(dir.path() / "locked", fs::perms::owner_all);
  EXPECT_EQ(seen, (std::vector<std::string>{"", "/locked", "/open", "/open/visible"}));
}

TEST(Walker, VeryDeepTreesDoNotRunOutOfDescriptors) {
  testing::TempDir dir;
  fs::path deep = dir.path();
  for (int i = 0; i < 300; ++i) deep /= "d";
  fs::create_directories(deep);
  std::ofstream(deep / "bottom") << "x";
  int deepest = 0;
  walk_tree(dir.path().string(), {}, [&](const WalkEntry& entry) {
    if (entry.name() == "bottom") {
      deepest = entry.depth();
      EXPECT_TRUE(entry.stat_no_follow().has_value());
    }
    return WalkControl::Continue;
  });
  EXPECT_EQ(deepest, 301);
}

TEST(Walker, StatNoFollowReadsTheEntryItself) {
  testing::TempDir dir;
  dir.write("target", std::string(1000, 'x'));
  fs::create_symlink(dir.path() / "target", dir.path() / "link");
  walk_tree(dir.path().string(), {}, [&](const WalkEntry& entry) {
    if (entry.name() == "link") {
      const auto status = entry.stat_no_follow();
      EXPECT_TRUE(status && S_ISLNK(status->st_mode));
    }
    if (entry.name() == "target") {
      EXPECT_EQ(entry.stat_no_follow()->st_size, 1000);
    }
    return WalkControl::Continue;
  });
}

TEST(PathText, ComponentsAndJoins) {
  EXPECT_EQ(last_component("/a/b"), "b");
  EXPECT_EQ(last_component("/a/b/"), "b");
  EXPECT_EQ(last_component("/"), "/");
  EXPECT_EQ(join_path("/", "x"), "/x");
  EXPECT_EQ(join_path("/a", "x"), "/a/x");
  EXPECT_TRUE(has_hidden_component("/home/u/.cache/x"));
  EXPECT_TRUE(has_hidden_component("/a/../b"));
  EXPECT_FALSE(has_hidden_component("/a/b.c/d"));
}

TEST(PseudoFileSystems, MountTableNamesTheKernelViews) {
  std::ifstream in(std::string(ZT_FIXTURES_DIR) + "/files/mountinfo.txt");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(
      pseudo_mount_points(text.str()),
      (std::vector<std::string>{"/sys", "/proc", "/dev", "/dev/pts", "/sys/fs/cgroup",
                                "/sys/kernel/debug", "/proc/sys/fs/binfmt_misc", "/mnt/odd name"}));
  EXPECT_TRUE(is_pseudo_fs_magic(0x9fa0));       // proc
  EXPECT_TRUE(is_pseudo_fs_magic(0x62656572));   // sysfs
  EXPECT_FALSE(is_pseudo_fs_magic(0xef53));      // ext4
  EXPECT_FALSE(is_pseudo_fs_magic(0x01021994));  // tmpfs holds real files
}

TEST(PseudoFileSystems, AFolderOnAListedDeviceIsNotEntered) {
  testing::TempDir dir;
  dir.write("mounted/inside", "x");
  WalkOptions options;
  // Pretend the folder's file system is a pseudo one by listing its mount point.
  options.pseudoFileSystems =
      std::make_shared<const PseudoFileSystems>(std::vector<std::string>{dir.path().string()});
  EXPECT_EQ(names(walk_all(dir.path(), options)), (std::vector<std::string>{""}));
  options.skipPseudoFileSystems = false;
  EXPECT_EQ(names(walk_all(dir.path(), options)).size(), 3u);
}

}  // namespace
}  // namespace zt::files
