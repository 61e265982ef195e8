#include "files/parallel_walk.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <filesystem>

#include "support/temp_dir.h"

namespace zt::files {
namespace {

namespace fs = std::filesystem;

struct Met {
  std::string path;
  int depth;
  EntryKind kind;
  bool operator==(const Met&) const = default;
};

// Answers Continue, SkipSubtree for the entry named `skip` and Stop at the entry named `stop`.
WalkControl control_for(const WalkEntry& entry, std::string_view skip, std::string_view stop) {
  if (!stop.empty() && entry.name() == stop) return WalkControl::Stop;
  if (!skip.empty() && entry.name() == skip) return WalkControl::SkipSubtree;
  return WalkControl::Continue;
}

struct Walked {
  bool finished;
  std::vector<Met> met;
};

Walked walk_one_thread(const fs::path& root, const WalkOptions& options, std::string_view skip = {},
                       std::string_view stop = {}) {
  Walked walked;
  walked.finished = walk_tree(root.string(), options, [&](const WalkEntry& entry) {
    walked.met.push_back({entry.path(), entry.depth(), entry.kind()});
    return control_for(entry, skip, stop);
  });
  return walked;
}

Walked walk_parallel(const fs::path& root, const WalkOptions& options, std::string_view skip = {},
                     std::string_view stop = {}) {
  auto visit = [&](const WalkEntry& entry, std::vector<Met>& out) {
    out.push_back({entry.path(), entry.depth(), entry.kind()});
    return control_for(entry, skip, stop);
  };
  auto result = walk_tree_parallel<Met>(root.string(), options, visit);
  return {result.finished, std::move(result.findings)};
}

// Wide and nested enough that several threads list folders at once.
void make_tree(const testing::TempDir& dir) {
  for (int top = 0; top < 6; ++top) {
    for (int mid = 0; mid < 8; ++mid) {
      const std::string folder = "tree/t" + std::to_string(top) + "/m" + std::to_string(mid) + "/";
      for (int file = 0; file < 5; ++file) dir.write(folder + "f" + std::to_string(file), "x");
      dir.write(folder + "deep/er/leaf", "y");
    }
  }
  dir.write("tree/.hidden/inside", "z");
  fs::create_symlink(dir.path() / "tree/t0", dir.path() / "tree/t1/link-to-t0");
  fs::create_symlink(dir.path() / "tree/t0/m0/f0", dir.path() / "tree/t2/link-to-file");
}

TEST(ParallelWalk, MeetsWhatTheOneThreadWalkMeetsInTheSameOrder) {
  testing::TempDir dir;
  make_tree(dir);
  const auto root = dir.path() / "tree";
  const auto expected = walk_one_thread(root, {});
  ASSERT_GT(expected.met.size(), 400u);
  for (int run = 0; run < 5; ++run) {
    const auto walked = walk_parallel(root, {});
    EXPECT_TRUE(walked.finished);
    EXPECT_EQ(walked.met, expected.met);
  }
}

TEST(ParallelWalk, DepthLimitsAndSkippedSubtreesMatchTheOneThreadWalk) {
  testing::TempDir dir;
  make_tree(dir);
  const auto root = dir.path() / "tree";
  for (const std::optional<int> depth : {std::optional<int>(0), std::optional<int>(1),
                                         std::optional<int>(3), std::optional<int>()}) {
    WalkOptions options;
    options.maxDepth = depth;
    for (std::string_view skip : {"", "m3", "t4", "deep"}) {
      EXPECT_EQ(walk_parallel(root, options, skip).met, walk_one_thread(root, options, skip).met)
          << "depth " << depth.value_or(-1) << ", skipping " << skip;
    }
  }
}

TEST(ParallelWalk, StopKeepsEverythingBeforeTheStoppingEntryAndNothingAfter) {
  testing::TempDir dir;
  make_tree(dir);
  const auto root = dir.path() / "tree";
  for (std::string_view stop : {"tree", "m5", "er", "leaf", "f3", ".hidden"}) {
    const auto expected = walk_one_thread(root, {}, {}, stop);
    const auto walked = walk_parallel(root, {}, {}, stop);
    EXPECT_FALSE(expected.finished) << stop;
    EXPECT_FALSE(walked.finished) << stop;
    EXPECT_EQ(walked.met, expected.met) << "stopping at " << stop;
  }
}

TEST(ParallelWalk, RootsThatAreFilesLinksOrMissing) {
  testing::TempDir dir;
  const auto file = dir.write("real/one.txt", "abc");
  fs::create_symlink(dir.path() / "real", dir.path() / "alias");
  for (const auto& root : {file, dir.path() / "alias", dir.path() / "absent"}) {
    EXPECT_EQ(walk_parallel(root, {}).met, walk_one_thread(root, {}).met) << root;
  }
}

std::size_t open_descriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

// Every level holds a chain folder beside three leaf folders; on one thread the leaves wait
// while the chain goes deeper, so each level would keep its folder open without the budget.
TEST(ParallelWalk, DeepTreesStayInsideTheOpenFolderBudget) {
  testing::TempDir dir;
  constexpr int kLevels = 2 * static_cast<int>(kMaxHeldParallelFolders) + 50;
  fs::path level = dir.path() / "deep";
  for (int i = 0; i < kLevels; ++i) {
    for (const char* leaf : {"a", "b", "x"}) fs::create_directories(level / leaf);
    level /= "c";
  }
  fs::create_directories(level);
  const auto before = open_descriptors();
  std::size_t peak = 0;
  std::size_t seen = 0;
  auto visit = [&](const WalkEntry& entry, std::vector<int>&) {
    ++seen;
    if (entry.name() == "c" && entry.depth() % 16 == 0) peak = std::max(peak, open_descriptors());
    return WalkControl::Continue;
  };
  tbb::task_arena oneThread(1);
  oneThread.execute(
      [&] { walk_tree_parallel<int>((dir.path() / "deep").string(), WalkOptions{}, visit); });
  EXPECT_EQ(seen, walk_one_thread(dir.path() / "deep", {}).met.size());
  EXPECT_LE(peak, before + kMaxHeldParallelFolders + 4);
}

}  // namespace
}  // namespace zt::files
