#include "helpers/no_follow_open.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using zt::helpers::NoFollowResolver;

// A trusted folder reached through a link, with links inside it and beside it.
class NoFollowOpen : public ::testing::Test {
 protected:
  NoFollowOpen() {
    dir_.mkdir("home/a/b");
    dir_.write("home/file", "x");
    dir_.mkdir("outside/x");
    fs::create_directory_symlink(at("home/a"), at("home/link-in"));
    fs::create_directory_symlink(at("outside"), at("home/link-out"));
    fs::create_directory_symlink(at("home"), at("home-link"));
  }

  fs::path at(const std::string& relative) const { return dir_.path() / relative; }

  zt::testing::TempDir dir_;
  std::vector<fs::path> trusted_{dir_.path() / "home-link"};
};

TEST_F(NoFollowOpen, EveryComponentBelowTheTrustedFolderIsOpenedWithoutFollowingALink) {
  struct Case {
    std::string folder;
    int error;               // 0: opened
    std::string realFolder;  // what it opened, when it did
  };
  const Case cases[] = {
      {"home-link/a/b", 0, "home/a/b"},
      {"home-link/a/../a/b/.", 0, "home/a/b"},  // "." and ".." are read in the text
      {"home-link", 0, "home"},
      {"home/a/b", 0, "home/a/b"},
      {"home-link/link-in/b", ELOOP, ""},
      {"home-link/link-out", ELOOP, ""},
      {"home/link-out/x", ELOOP, ""},
      {"home-link/file/x", ENOTDIR, ""},
      {"home-link/missing/x", ENOENT, ""},
  };
  // One opener for every case, as one clean uses it: its trusted folder opened once.
  zt::helpers::NoFollowOpener opener(trusted_);
  for (const auto how : {"kernel", "components", "opener"}) {
    const auto resolver =
        how == std::string("components") ? NoFollowResolver::Components : NoFollowResolver::Kernel;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.folder + " " + how);
      const auto opened =
          how == std::string("opener")
              ? opener.open_folder(at(c.folder))
              : zt::helpers::open_folder_no_follow(at(c.folder), trusted_, O_PATH, resolver);
      if (c.error != 0) {
        ASSERT_FALSE(opened.ok());
        EXPECT_EQ(opened.error(), c.error) << std::strerror(opened.error());
        continue;
      }
      ASSERT_TRUE(opened.ok()) << std::strerror(opened.error());
      struct stat got {};
      struct stat want {};
      ASSERT_EQ(::fstat(opened->get(), &got), 0);
      ASSERT_EQ(::stat(at(c.realFolder).c_str(), &want), 0);
      EXPECT_EQ(got.st_ino, want.st_ino);
    }
  }
  // Without trusting it, the linked home folder is a link like any other.
  EXPECT_EQ(zt::helpers::open_folder_no_follow(at("home-link/a"), {}).error(), ELOOP);
  EXPECT_EQ(zt::helpers::open_folder_no_follow("home/a", trusted_).error(), EINVAL);
}

TEST_F(NoFollowOpen, TheLastComponentIsNamedNeverResolved) {
  const auto opened =
      zt::helpers::open_parent_no_follow(at("home-link/link-out").string() + "/.", trusted_);
  ASSERT_TRUE(opened.ok());
  EXPECT_EQ(opened->name, "link-out");
  EXPECT_EQ(opened->path(), at("home-link/link-out"));
  EXPECT_EQ(zt::helpers::open_parent_no_follow("/", trusted_).error(), EINVAL);
  EXPECT_EQ(zt::helpers::open_parent_no_follow(at("home/link-out/x").string(), trusted_).error(),
            ELOOP);
}

// A folder that becomes a link after the opener has opened its trusted folder is refused as
// any link is; the trusted folder stays the one it opened.
TEST_F(NoFollowOpen, AnOpenerRefusesALinkPutInPlaceAfterItsFirstOpen) {
  zt::helpers::NoFollowOpener opener(trusted_);
  ASSERT_TRUE(opener.open_parent(at("home-link/a/b").string()).ok());
  fs::rename(at("home/a"), at("home/a-moved"));
  fs::create_directory_symlink(at("outside"), at("home/a"));
  EXPECT_EQ(opener.open_parent(at("home-link/a/x").string()).error(), ELOOP);
  const auto parent = opener.open_parent(at("home-link/a-moved/b").string());
  ASSERT_TRUE(parent.ok());
  EXPECT_EQ(parent->name, "b");
  EXPECT_EQ(parent->folderPath, at("home-link/a-moved"));
  EXPECT_EQ(opener.open_parent("/").error(), EINVAL);
}

// The real path is realpath(3)'s answer: links on the way and at the end resolved, ".."
// taken after the link before it; nothing for a path that leads nowhere.
TEST_F(NoFollowOpen, ARealPathIsWhatRealpathAnswers) {
  fs::create_symlink(at("gone"), at("home/dangling"));
  const std::string paths[] = {"home-link/a/b",      "home-link/link-out/x", "home-link/link-in/..",
                               "home/file",          "home-link/link-out",   "home-link/missing",
                               "home-link/dangling", "home/file/x"};
  for (const auto& relative : paths) {
    const auto path = at(relative).string();
    char* expected = ::realpath(path.c_str(), nullptr);
    const auto real = zt::helpers::real_path(path);
    if (expected == nullptr) {
      EXPECT_FALSE(real) << relative;
    } else {
      EXPECT_EQ(real, std::optional<std::string>(expected)) << relative;
    }
    std::free(expected);
  }
  const auto folder = zt::helpers::open_folder_no_follow(at("home-link/a"), trusted_);
  ASSERT_TRUE(folder.ok());
  EXPECT_EQ(zt::helpers::real_path_of_open(folder->get()),
            std::optional<std::string>(fs::canonical(at("home/a")).string()));
}

TEST_F(NoFollowOpen, RunsThroughLinkJudgesTheWholePathBelowTheTrustedFolder) {
  struct Case {
    std::string path;
    bool throughLink;
  };
  const Case cases[] = {
      {"home-link/a/b", false},        {"home-link", false},
      {"home-link/missing", false},    {"home-link/link-out", true},
      {"home-link/link-out/x", true},  {"home-link/link-in/b", true},
      {"home-link/../outside", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zt::helpers::runs_through_link(at(c.path), trusted_), c.throughLink) << c.path;
  }
}

}  // namespace
