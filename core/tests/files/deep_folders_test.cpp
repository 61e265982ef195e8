// A folder far deeper than any walk holds: a chain of folders two thousand levels below the
// deepest one a walk enters, made and removed one level at a time relative to its parent (its
// paths run far past what the system takes by name). The three file tools answer over it, count
// what they did not enter, and never report what lies below the deepest level they walk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engines/security_engine.h"
#include "files/large_files.h"
#include "files/walker.h"
#include "support/temp_dir.h"

namespace zt::files {
namespace {

constexpr int kChainLevels = kDeepestWalkedLevel + 2'000;
constexpr std::uint64_t kSize = 5000;

// Writes a file of `size` bytes, all `fill`, into an open folder.
void write_at(int folder, const std::string& name, std::uint64_t size, char fill) {
  const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0) << name;
  const std::string bytes(size, fill);
  ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fd);
}

// `top`/d/d/…/d, `levels` folders deep, with files placed in chosen levels (the level of the
// folder that holds them: 1 is top/d). Only one folder is held open at a time.
class FolderChain {
 public:
  using Files = std::multimap<int, std::pair<std::string, char>>;

  FolderChain(const std::filesystem::path& top, int levels, const Files& files)
      : top_(top), files_(files) {
    int folder = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 1; level <= levels; ++level) {
      if (::mkdirat(folder, "d", 0700) != 0) break;
      const int next = ::openat(folder, "d", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      ::close(folder);
      folder = next;
      if (folder < 0) break;
      made_ = level;
      const auto [from, to] = files.equal_range(level);
      for (auto it = from; it != to; ++it)
        write_at(folder, it->second.first, kSize, it->second.second);
    }
    if (folder >= 0) ::close(folder);
  }

  // Climbs back from the bottom, removing each level's files and then the level through its
  // parent.
  ~FolderChain() {
    int folder = ::open(top_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 1; level <= made_ && folder >= 0; ++level) {
      const int next = ::openat(folder, "d", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      ::close(folder);
      folder = next;
    }
    for (int level = made_; level >= 1 && folder >= 0; --level) {
      const auto [from, to] = files_.equal_range(level);
      for (auto it = from; it != to; ++it) ::unlinkat(folder, it->second.first.c_str(), 0);
      const int parent = ::openat(folder, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ::close(folder);
      folder = parent;
      if (folder >= 0) ::unlinkat(folder, "d", AT_REMOVEDIR);
    }
    if (folder >= 0) ::close(folder);
  }

  int made() const { return made_; }

 private:
  std::filesystem::path top_;
  Files files_;
  int made_ = 0;
};

TEST(DeepFolders, TheThreeFileToolsAnswerAndCountTheFolderTheyDidNotEnter) {
  testing::TempDir dir;
  const auto top = dir.mkdir("tree");
  // Two copies near the top, a file in the deepest folder a walk lists, and one more copy a
  // level below it, where no walk goes.
  const FolderChain chain(top, kChainLevels,
                          {{1, {"near.bin", 'c'}},
                           {2, {"twin.bin", 'c'}},
                           {kDeepestWalkedLevel - 1, {"deepest.bin", 'e'}},
                           {kDeepestWalkedLevel, {"beyond.bin", 'c'}}});
  ASSERT_EQ(chain.made(), kChainLevels);
  const std::string root = top.string();
  const bridge::ScanCoverageData oneUnwalked{0, 0, 1};
  struct Case {
    const char* tool;
    std::function<std::string()> check;  // what went wrong, or an empty text
  } cases[] = {
      {"disk map",
       [&] {
         const auto scan = build_disk_usage_tree(root);
         std::string failure;
         if (scan.coverage != oneUnwalked) failure += "coverage; ";
         if (scan.root.size != 3 * kSize || scan.root.fileCount != 3)
           failure += "counted " + std::to_string(scan.root.fileCount) + " files; ";
         return failure;
       }},
      {"large files",
       [&] {
         const auto found = find_large_files_at(root, kSize, 500, std::nullopt);
         std::string failure;
         if (found.coverage != oneUnwalked) failure += "coverage; ";
         std::vector<std::string> names;
         for (const auto& file : found.files) names.push_back(file.name);
         std::sort(names.begin(), names.end());
         if (names != std::vector<std::string>{"deepest.bin", "near.bin", "twin.bin"})
           failure += std::to_string(names.size()) + " files listed; ";
         return failure;
       }},
      {"duplicates",
       [&] {
         const auto found = find_duplicate_files(root, 1, true);
         std::string failure;
         if (found.coverage != oneUnwalked) failure += "coverage; ";
         for (const auto& group : found.groups) {
           for (const auto& file : group.files) {
             if (file.path.ends_with("beyond.bin")) failure += "a copy below the walk; ";
           }
         }
         if (found.groupCount != 1 || found.groups[0].files.size() != 2)
           failure += std::to_string(found.groupCount) + " groups; ";
         return failure;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    EXPECT_EQ(c.check(), "");
  }
}

// A bounded walk counts the folders at its depth that it lists but does not enter; folders its
// visitor skips, and a walk that keeps no count, count nothing.
TEST(DeepFolders, ABoundedWalkCountsTheFoldersAtItsDepth) {
  testing::TempDir dir;
  dir.mkdir("root/a/b/c");
  dir.mkdir("root/a/b/skipped");
  dir.mkdir("root/x");
  struct Case {
    std::optional<int> maxDepth;
    bool skip;  // the visitor skips the folders named "skipped"
    std::uint64_t unwalked;
  } cases[] = {
      {std::nullopt, false, 0},
      {4, false, 0},
      {3, false, 2},
      {3, true, 1},
      {2, false, 1},
      {1, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxDepth.value_or(-1));
    std::atomic<std::uint64_t> unwalked{0};
    WalkOptions options;
    options.maxDepth = c.maxDepth;
    options.unwalkedFolders = &unwalked;
    walk_tree((dir.path() / "root").string(), options, [&](const WalkEntry& entry) {
      return c.skip && entry.name() == "skipped" ? WalkControl::SkipSubtree : WalkControl::Continue;
    });
    EXPECT_EQ(unwalked.load(), c.unwalked);
  }
}

}  // namespace
}  // namespace zt::files
