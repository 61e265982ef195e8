#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engines/security_engine.h"
#include "support/fake_environment.h"
#include "support/temp_dir.h"
#include "zt_bridge/core_records.h"

namespace zt::files {
namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the test inside a folder, so that a relative path names a file there.
class ScopedWorkingFolder {
 public:
  explicit ScopedWorkingFolder(const fs::path& folder) : previous_(fs::current_path()) {
    fs::current_path(folder);
  }
  ~ScopedWorkingFolder() { fs::current_path(previous_); }
  ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
  ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

 private:
  fs::path previous_;
};

class ShredderTest : public ::testing::Test {
 protected:
  ShredderTest() : home_((dir_.path() / "home").string()) {}
  testing::TempDir dir_;
  testing::ScopedHome home_;
};

TEST_F(ShredderTest, OverwritesInPlaceThenRemoves) {
  const std::string original(200'000, 'A');
  const auto file = dir_.write("secret.txt", original);
  // A descriptor opened before the shred still reads the file's data after its name is gone.
  std::ifstream witness(file, std::ios::binary);
  const auto result = shred_paths({file.string()}, 3);
  EXPECT_EQ(result, (bridge::ShredResultData{1, 200'000, 0, {}}));
  EXPECT_FALSE(fs::exists(file));
  std::stringstream left;
  left << witness.rdbuf();
  EXPECT_EQ(left.str().size(), original.size());
  EXPECT_EQ(left.str().find(std::string(64, 'A')), std::string::npos);
}

TEST_F(ShredderTest, RelativePathsAndFilesWithOtherNamesAreRefusedUntouched) {
  const auto linked = dir_.write("linked.txt", "shared data");
  const auto otherName = dir_.path() / "other-name.txt";
  fs::create_hard_link(linked, otherName);
  const auto relative = dir_.write("rel.txt", "relative data");
  const ScopedWorkingFolder inDir(dir_.path());
  struct Case {
    std::string path;
    std::string line;
    fs::path kept;
    std::string content;
  };
  const Case cases[] = {
      {linked.string(),
       "Cannot shred a file with other names: " + linked.string() + " (2 hard links)", otherName,
       "shared data"},
      {otherName.string(),
       "Cannot shred a file with other names: " + otherName.string() + " (2 hard links)", linked,
       "shared data"},
      {"rel.txt", "Cannot shred a relative path: rel.txt", relative, "relative data"},
      {"./rel.txt", "Cannot shred a relative path: ./rel.txt", relative, "relative data"},
  };
  for (const auto& c : cases) {
    const auto result = shred_paths({c.path}, 1);
    EXPECT_EQ(result, (bridge::ShredResultData{0, 0, 1, {c.line}})) << c.path;
    EXPECT_EQ(read_text(c.kept), c.content) << c.path;
    EXPECT_TRUE(fs::exists(c.path)) << c.path;
  }
}

TEST_F(ShredderTest, EmptyListAndEmptyFile) {
  EXPECT_EQ(shred_paths({}, 1), bridge::ShredResultData{});
  const auto empty = dir_.write("empty", "");
  EXPECT_EQ(shred_paths({empty.string()}, 0), (bridge::ShredResultData{1, 0, 0, {}}));
  EXPECT_FALSE(fs::exists(empty));
}

TEST_F(ShredderTest, EachFailureIsOneLineAndTheOthersGoOn) {
  const auto first = dir_.write("first", "1");
  const auto third = dir_.write("third", "333");
  const auto missing = (dir_.path() / "second").string();
  const auto folder = dir_.mkdir("folder");
  const auto result = shred_paths({first.string(), missing, third.string(), folder.string(),
                                   "/System/Library/x", "/etc/hostname"},
                                  2);
  EXPECT_EQ(result.shreddedCount, 2u);
  EXPECT_EQ(result.bytesOverwritten, 4u);
  EXPECT_EQ(result.failedCount, 4u);
  EXPECT_EQ(result.errors,
            (std::vector<std::string>{
                "Not found: " + missing, "Cannot shred directory: " + folder.string(),
                "Blocked: /System/Library/x (protected system path under /System)",
                "Blocked: /etc/hostname (protected system path under /etc)"}));
  EXPECT_TRUE(fs::exists(folder));
}

TEST_F(ShredderTest, TheApplicationsOwnDataIsRefused) {
  const auto own = dir_.write("home/Library/Application Support/ZelmorTarvo/state.db", "db");
  const auto result = shred_paths({own.string()}, 1);
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0], "Blocked: " + own.string() + " (zelmorData)");
  EXPECT_EQ(read_text(own), "db");
}

TEST_F(ShredderTest, NeverWritesThroughALinkOrIntoSpecialFiles) {
  const auto target = dir_.write("target", "keep me");
  const auto link = dir_.path() / "link";
  fs::create_symlink(target, link);
  const auto fifo = dir_.path() / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto result = shred_paths({link.string(), fifo.string()}, 1);
  EXPECT_EQ(result.shreddedCount, 0u);
  ASSERT_EQ(result.errors.size(), 2u);
  EXPECT_EQ(result.errors[0],
            link.string() + ": overwrite failed: the path is a symbolic link; shred its target");
  EXPECT_EQ(result.errors[1], fifo.string() + ": overwrite failed: not a regular file");
  EXPECT_EQ(read_text(target), "keep me");
  EXPECT_TRUE(fs::is_symlink(link));
}

TEST_F(ShredderTest, AFileThatCannotBeWrittenStays) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  const auto file = dir_.write("readonly", "data");
  fs::permissions(file, fs::perms::owner_read);
  const auto result = shred_paths({file.string()}, 1);
  ASSERT_EQ(result.failedCount, 1u);
  EXPECT_EQ(result.errors[0],
            file.string() + ": overwrite failed: Permission denied (os error 13)");
  EXPECT_EQ(read_text(file), "data");
}

}  // namespace
}  // namespace zt::files
