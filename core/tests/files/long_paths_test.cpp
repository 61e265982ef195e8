// Files past the path limit: a tree 22 folders of 200 bytes deep puts its files about 4,400
// bytes below the root, past the 4,096 bytes the system takes in one call. Every file tool
// reaches them, through the folders the walks hold or one component at a time: duplicates,
// checksums, integrity and shred answer for them as for any file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engines/security_engine.h"
#include "support/temp_dir.h"
#include "zt_bridge/core_records.h"

namespace zt::files {
namespace {

constexpr int kLongLevels = 22;
constexpr std::size_t kLongNameBytes = 200;

// `top` and 22 folders below it, each named with 200 copies of one letter, made and removed
// through the folder above, since no call takes their whole paths; files go into the deepest.
class LongNamedChain {
 public:
  explicit LongNamedChain(const std::filesystem::path& top) : top_(top.string()) {
    folder_ = top_;
    int folder = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; level < kLongLevels && folder >= 0; ++level) {
      const std::string name = level_name(level);
      if (::mkdirat(folder, name.c_str(), 0700) != 0) break;
      const int next = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ::close(folder);
      folder = next;
      folder_ += "/" + name;
      ++made_;
    }
    deepest_ = folder;
  }

  ~LongNamedChain() {
    for (const auto& name : files_) ::unlinkat(deepest_, name.c_str(), 0);
    int folder = deepest_;
    for (int level = made_ - 1; level >= 0 && folder >= 0; --level) {
      const int parent = ::openat(folder, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ::close(folder);
      folder = parent;
      if (folder >= 0) ::unlinkat(folder, level_name(level).c_str(), AT_REMOVEDIR);
    }
    if (folder >= 0) ::close(folder);
  }

  bool complete() const { return made_ == kLongLevels && deepest_ >= 0; }
  const std::string& deepest_path() const { return folder_; }
  int deepest() const { return deepest_; }

  // Writes a file into the deepest folder and answers its full path.
  std::string write(const std::string& name, const std::string& content) {
    const int fd = ::openat(deepest_, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
      EXPECT_EQ(::write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
      ::close(fd);
    }
    files_.push_back(name);
    return folder_ + "/" + name;
  }

  bool holds(const std::string& name) const {
    struct stat status {};
    return ::fstatat(deepest_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
  }

 private:
  static std::string level_name(int level) {
    return std::string(kLongNameBytes, static_cast<char>('a' + level % 26));
  }

  std::string top_;
  std::string folder_;
  std::vector<std::string> files_;
  int deepest_ = -1;
  int made_ = 0;
};

// The digests of "twin\n".
constexpr char kTwinMd5[] = "58e0378cfca222fbb428c40cc78b8edd";
constexpr char kTwinSha256[] = "1fe866609435ec0da6f860365ed2962277e0fff2d44f2c67999f883210c3a2d1";

TEST(LongPaths, EveryFileToolAnswersForAFilePastThePathLimit) {
  testing::TempDir dir;
  LongNamedChain chain(dir.mkdir("top"));
  ASSERT_TRUE(chain.complete());
  const std::string first = chain.write("first.txt", "twin\n");
  const std::string second = chain.write("second.txt", "twin\n");
  const std::string lone = chain.write("lone.txt", "lone\n");
  ASSERT_GT(first.size(), static_cast<std::size_t>(PATH_MAX));
  const std::string root = (dir.path() / "top").string();

  struct Case {
    const char* tool;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"duplicates",
       [&] {
         const auto found = find_duplicate_files(root, 1, true);
         EXPECT_EQ(found.coverage, (bridge::ScanCoverageData{0, 0, 0}));
         ASSERT_EQ(found.groupCount, 1u);
         std::vector<std::string> paths;
         for (const auto& file : found.groups[0].files) paths.push_back(file.path);
         std::sort(paths.begin(), paths.end());
         EXPECT_EQ(paths, (std::vector<std::string>{first, second}));
       }},
      {"checksums",
       [&] {
         const auto digests = tools::compute_checksums(first);
         EXPECT_EQ(digests.failure, "");
         EXPECT_EQ(digests.md5, kTwinMd5);
         EXPECT_EQ(digests.sha256, kTwinSha256);
         EXPECT_EQ(digests.size, 5u);
       }},
      {"integrity",
       [&] {
         const auto baseline = compute_integrity_baseline({first, lone});
         ASSERT_EQ(baseline.entries.size(), 2u);
         EXPECT_EQ(baseline.entries[0].path, first);
         EXPECT_EQ(baseline.entries[0].digest, kTwinSha256);
         EXPECT_TRUE(compare_integrity_baseline(baseline.entries, {}, 0).changes.empty());
         chain.write("lone.txt", "changed\n");
         const auto changes = compare_integrity_baseline(baseline.entries, {}, 0).changes;
         ASSERT_EQ(changes.size(), 1u);
         EXPECT_EQ(changes[0].path, lone);
       }},
      {"shred",
       [&] {
         const auto shredded = shred_paths({second}, 1);
         EXPECT_EQ(shredded.errors, std::vector<std::string>{});
         EXPECT_EQ(shredded.shreddedCount, 1u);
         EXPECT_EQ(shredded.bytesOverwritten, 5u);
         EXPECT_FALSE(chain.holds("second.txt"));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    c.check();
  }
}

// A monitored folder whose own path is past the limit is opened through the folders above it,
// as a walk reaches the files below it: its files are tracked and checked as any others.
TEST(LongPaths, AMonitoredFolderPastThePathLimitIsTracked) {
  testing::TempDir dir;
  LongNamedChain chain(dir.mkdir("top"));
  ASSERT_TRUE(chain.complete());
  const std::string root = chain.deepest_path();
  ASSERT_GT(root.size(), static_cast<std::size_t>(PATH_MAX));
  chain.write("first.txt", "twin\n");
  chain.write("second.txt", "twin\n");

  const auto baseline = compute_integrity_baseline({root});
  EXPECT_EQ(baseline.entries.size(), 2u);
  EXPECT_EQ(baseline.coverage, (bridge::ScanCoverageData{0, 0, 0}));
  const std::string later = chain.write("later.txt", "new\n");
  const auto check = compare_integrity_baseline(baseline.entries, {root}, baseline.takenAt);
  ASSERT_EQ(check.changes.size(), 1u);
  EXPECT_EQ(check.changes[0].path, later);
  EXPECT_EQ(check.changes[0].change, 1);
}

}  // namespace
}  // namespace zt::files
