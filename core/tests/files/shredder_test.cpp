#include <fcntl.h>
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

// A file in a folder the user may not read is there: the line says the folder is closed to
// the shred, never that the file is not found.
TEST_F(ShredderTest, AFileInAFolderThatCannotBeReadIsNotCalledMissing) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  const auto closed = dir_.mkdir("closed");
  const auto inside = dir_.write("closed/secret", "s");
  fs::permissions(closed, fs::perms::none);
  const auto result = shred_paths({inside.string()}, 1);
  fs::permissions(closed, fs::perms::owner_all);
  EXPECT_EQ(result.errors,
            (std::vector<std::string>{"Its folder cannot be read: " + inside.string()}));
  EXPECT_TRUE(fs::exists(inside));
}

// A shred runs to its end once started: a count of passes above the largest a page offers
// (35) is refused for every path before any file is touched, and the largest itself runs.
TEST_F(ShredderTest, APassCountAboveTheLargestOfferedIsRefusedUntouched) {
  struct Case {
    std::uint32_t passes;
    bool refused;
  };
  const Case cases[] = {{0, false}, {35, false}, {36, true}, {4'294'967'295u, true}};
  for (const auto& c : cases) {
    const auto first = dir_.write("first", "one");
    const auto second = dir_.write("second", "two");
    const auto result = shred_paths({first.string(), second.string()}, c.passes);
    if (!c.refused) {
      EXPECT_EQ(result, (bridge::ShredResultData{2, 6, 0, {}})) << c.passes;
      continue;
    }
    const auto line = [&](const fs::path& path) {
      return "Not shredded: " + path.string() + " (" + std::to_string(c.passes) +
             " passes asked; at most 35 are offered)";
    };
    EXPECT_EQ(result, (bridge::ShredResultData{0, 0, 2, {line(first), line(second)}})) << c.passes;
    EXPECT_EQ(read_text(first), "one");
    EXPECT_EQ(read_text(second), "two");
  }
}

// A path holding a NUL byte names no file: it is refused with that reason, never as a
// protected place named after the path itself.
TEST_F(ShredderTest, APathHoldingANulIsRefusedWithItsOwnReason) {
  const auto file = dir_.write("kept", "keep");
  const std::string withNul = file.string() + std::string(1, '\0') + "/etc";
  const auto result = shred_paths({withNul}, 1);
  EXPECT_EQ(result.errors, std::vector<std::string>{"Blocked: " + file.string() +
                                                    "\\0/etc (a NUL byte in the path: no file "
                                                    "is named so)"});
  EXPECT_EQ(read_text(file), "keep");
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

// Everything a descriptor opened before the shred still reads of the file.
std::string read_through(int fd) {
  std::string data;
  char chunk[65536];
  off_t at = 0;
  while (true) {
    const ssize_t got = ::pread(fd, chunk, sizeof chunk, at);
    if (got <= 0) return data;
    data.append(chunk, static_cast<std::size_t>(got));
    at += got;
  }
}

void append(int fd, char fill, std::size_t bytes) {
  const std::string data(bytes, fill);
  ASSERT_EQ(::write(fd, data.data(), data.size()), static_cast<ssize_t>(data.size()));
}

// Another program writes to the file while it is shredded: a writer with its own descriptor
// acts at the moments the shredder reports. Whatever the outcome, nothing is reported as
// shredded while data of the file may be left unwritten, and a file that changed under the
// passes keeps its name.
TEST_F(ShredderTest, AFileWrittenToWhileItIsShredded) {
  constexpr std::size_t kOriginal = 300'000;
  enum class Writer {
    none,
    appendsAfterTheFirstPass,
    appendsAfterEveryPass,
    rewritesItAfterTheLastPass,
    appendsOnceTheNameIsGone,
    keepsAppendingOnceTheNameIsGone,
  };
  struct Case {
    Writer writer;
    std::uint32_t shredded;
    std::uint64_t bytes;
    bool nameKept;
    std::string lineAfterPath;  // empty: no failure line
  };
  const std::string changed =
      ": changed during the shred (another program kept writing to it); partly overwritten, "
      "not removed";
  const std::string stillWritten =
      ": removed while another program still wrote to it; what it wrote last may remain on the "
      "disk";
  const Case cases[] = {
      {Writer::none, 1, kOriginal, false, ""},
      {Writer::appendsAfterTheFirstPass, 1, kOriginal + 100'000, false, ""},
      {Writer::appendsAfterEveryPass, 0, 0, true, changed},
      {Writer::rewritesItAfterTheLastPass, 0, 0, true, changed},
      {Writer::appendsOnceTheNameIsGone, 1, kOriginal + 50'000, false, ""},
      {Writer::keepsAppendingOnceTheNameIsGone, 0, 0, false, stillWritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.writer));
    const auto file = dir_.write("growing.log", std::string(kOriginal, 'O'));
    const int writer = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    const int witness = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_GE(witness, 0);
    int passes = 0;
    bool removed = false;
    auto act = [&](const std::string&, ShredMoment moment) {
      if (moment == ShredMoment::nameRemoved) removed = true;
      if (moment == ShredMoment::passFlushed) ++passes;
      switch (c.writer) {
        case Writer::none:
          break;
        case Writer::appendsAfterTheFirstPass:
          if (passes == 1 && moment == ShredMoment::passFlushed) append(writer, 'A', 100'000);
          break;
        case Writer::appendsAfterEveryPass:
          if (moment == ShredMoment::passFlushed) append(writer, 'A', 1'000);
          break;
        case Writer::rewritesItAfterTheLastPass:
          if (passes == 3) {
            ASSERT_EQ(::ftruncate(writer, 0), 0);
            append(writer, 'N', 1'000);
          }
          break;
        case Writer::appendsOnceTheNameIsGone:
          if (moment == ShredMoment::nameRemoved) append(writer, 'A', 50'000);
          break;
        case Writer::keepsAppendingOnceTheNameIsGone:
          if (removed) append(writer, 'A', 1'000);
          break;
      }
    };
    const auto result = shred_paths({file.string()}, 3, act);
    EXPECT_EQ(result.shreddedCount, c.shredded);
    EXPECT_EQ(result.bytesOverwritten, c.bytes);
    if (c.lineAfterPath.empty()) {
      EXPECT_TRUE(result.errors.empty());
      const std::string left = read_through(witness);
      EXPECT_EQ(left.size(), c.bytes);
      EXPECT_EQ(left.find(std::string(64, 'O')), std::string::npos) << "the original is gone";
      EXPECT_EQ(left.find(std::string(64, 'A')), std::string::npos) << "so is what was added";
    } else {
      EXPECT_EQ(result.errors, std::vector<std::string>{file.string() + c.lineAfterPath});
    }
    EXPECT_EQ(fs::exists(file), c.nameKept);
    ::close(writer);
    ::close(witness);
    fs::remove(file);
  }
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
