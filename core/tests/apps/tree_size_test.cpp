#include "apps/tree_size.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using zt::apps::entry_bytes;
using zt::apps::folder_file_bytes;

class TreeSize : public ::testing::Test {
 protected:
  void file(const std::string& relative, std::size_t bytes) {
    dir_.write(relative, std::string(bytes, 'x'));
  }
  fs::path at(const std::string& relative) const { return dir_.path() / relative; }

  zt::testing::TempDir dir_;
};

TEST_F(TreeSize, RegularFilesCountAtEveryDepthAndLinksInsideNever) {
  file("app/a", 10);
  file("app/sub/b", 5);
  file("app/sub/deeper/c", 3);
  file("outside/big", 1000);
  fs::create_symlink(at("outside/big"), at("app/link-to-file"));
  fs::create_directory_symlink(at("outside"), at("app/sub/link-to-folder"));
  fs::create_directory_symlink(at("app"), at("link-to-app"));
  struct Case {
    fs::path path;
    std::optional<int> depth;
    std::optional<std::uint64_t> bytes;
  };
  const Case cases[] = {
      {at("app"), std::nullopt, 18},
      {at("link-to-app"), std::nullopt, 0},  // removing a link frees nothing of its target
      {at("app"), 1, 10},
      {at("app"), 2, 15},
      {at("app/a"), std::nullopt, 10},
      {at("app/link-to-file"), std::nullopt, 0},
      {at("missing"), std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(entry_bytes(c.path, c.depth), c.bytes) << c.path << " depth " << c.depth.value_or(0);
  }
  EXPECT_EQ(folder_file_bytes(at("app/a")), 0u);  // not a folder
}

// Holds the process to a few more open files than it has now, for one test.
class FewOpenFiles {
 public:
  explicit FewOpenFiles(rlim_t spare) {
    ::getrlimit(RLIMIT_NOFILE, &saved_);
    const int lowestFree = ::dup(0);
    ::close(lowestFree);
    rlimit limited = saved_;
    limited.rlim_cur = static_cast<rlim_t>(lowestFree) + spare;
    ::setrlimit(RLIMIT_NOFILE, &limited);
  }
  ~FewOpenFiles() { ::setrlimit(RLIMIT_NOFILE, &saved_); }

 private:
  rlimit saved_{};
};

// A folder that cannot be opened for a reason other than permission (here: no file
// descriptor left) is passed over like an unreadable one; the walk goes on.
TEST_F(TreeSize, AFolderThatCannotBeOpenedIsPassedOverAndTheWalkGoesOn) {
  std::uint64_t reachable = 0;
  for (int i = 0; i < 8; ++i) {
    file("app/s" + std::to_string(i) + "/file", 5);
    file("app/top" + std::to_string(i), 7);
    reachable += 7;
  }
  std::uint64_t measured = 0;
  {
    const FewOpenFiles limit(1);  // the folder itself, none of its sub-folders
    measured = folder_file_bytes(at("app"));
  }
  // Every file directly inside counts: the walk went on past the sub-folders it could not
  // open. Only the sub-folder listed last may count too, as the folder's own listing is
  // closed by the time it is opened.
  EXPECT_GE(measured, reachable);
  EXPECT_LE(measured, reachable + 5);
  EXPECT_EQ(folder_file_bytes(at("app")), reachable + 8 * 5);
}

}  // namespace
