#include "cleaner/clean_executor.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

#include "files/hash.h"
#include "helpers/no_follow_open.h"
#include "platform/linux/freedesktop_trash.h"
#include "support/fake_environment.h"
#include "support/fake_trash.h"
#include "support/mount_namespace.h"
#include "support/temp_dir.h"

namespace {

namespace zts = zt::testing;
namespace fs = std::filesystem;
using zt::cleaner::clean_paths_with;
using zt::cleaner::CleanHooks;
using zt::cleaner::CleanOutcome;

std::string read(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// What `ls -li`, `stat` and `sha256sum` show of a file, to tell that a clean left it alone.
struct Fingerprint {
  ino_t inode = 0;
  nlink_t links = 0;
  mode_t mode = 0;
  off_t size = 0;
  std::string sha256;
  bool operator==(const Fingerprint&) const = default;
};

Fingerprint fingerprint(const fs::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return {};
  return {status.st_ino, status.st_nlink, status.st_mode, status.st_size,
          zt::files::hash_file_sha256(path.string()).value_or("")};
}

std::size_t entries_in(const fs::path& folder) {
  std::error_code error;
  std::size_t count = 0;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    ++count;
  }
  return count;
}

class CleanExecutorTest : public ::testing::Test {
 protected:
  CleanExecutorTest() : home_(dir_.mkdir("home").string()) {}

  fs::path file(std::string_view relative, std::size_t bytes) {
    return dir_.write(relative, std::string(bytes, 'x'));
  }
  std::string path(std::string_view relative) const { return (dir_.path() / relative).string(); }

  CleanOutcome clean(const std::vector<std::string>& paths, bool toTrash) {
    hooks_.trash = &trash_;
    return clean_paths_with(paths, toTrash, hooks_);
  }

  zts::TempDir dir_;
  zts::ScopedHome home_;
  zts::FakeTrash trash_{dir_.path() / "fake-trash"};
  CleanHooks hooks_;
};

TEST_F(CleanExecutorTest, AnEmptyListGivesAnEmptyResult) {
  const auto outcome = clean({}, true);
  EXPECT_EQ(outcome.freedBytes, 0u);
  EXPECT_TRUE(outcome.failures.empty());
  EXPECT_TRUE(outcome.removedPaths.empty());
  EXPECT_TRUE(outcome.movedToTrash);
  EXPECT_FALSE(outcome.stoppedPath);
}

TEST_F(CleanExecutorTest, ProtectedRootsAreRefusedHoweverTheyAreReached) {
  fs::create_directory_symlink("/usr", dir_.path() / "to-usr");
  dir_.mkdir("a/b");
  const std::string dotted = path("a/b") + "/../../../../../../../../usr/share";
  const auto outcome = clean({"/usr/share", dotted, path("to-usr"), "relative/x", "/"}, false);
  ASSERT_EQ(outcome.failures.size(), 5u);
  EXPECT_EQ(outcome.failures[0], "Blocked: /usr/share (protected system path under /usr)");
  EXPECT_EQ(outcome.failures[1], "Blocked: " + dotted + " (protected system path under /usr)");
  EXPECT_TRUE(outcome.failures[2].starts_with("Blocked: " + path("to-usr") + " ("));
  EXPECT_TRUE(outcome.failures[3].starts_with("Blocked: relative/x ("));
  EXPECT_TRUE(outcome.failures[4].starts_with("Blocked: / ("));
  // Each line's path, as requested, for a caller that counts what it asked for.
  EXPECT_EQ(outcome.failedPaths,
            (std::vector<std::string>{"/usr/share", dotted, path("to-usr"), "relative/x", "/"}));
  EXPECT_TRUE(outcome.removedPaths.empty());
  EXPECT_TRUE(fs::is_symlink(dir_.path() / "to-usr"));
  EXPECT_TRUE(fs::exists("/usr/share"));
}

TEST_F(CleanExecutorTest, MissingPathsAndDanglingLinksAreSkippedSilently) {
  fs::create_symlink(dir_.path() / "gone", dir_.path() / "dangling");
  for (const bool toTrash : {false, true}) {
    const auto outcome = clean({path("missing"), path("dangling")}, toTrash);
    EXPECT_TRUE(outcome.failures.empty());
    EXPECT_TRUE(outcome.removedPaths.empty());
    EXPECT_TRUE(fs::is_symlink(dir_.path() / "dangling"));
  }
}

TEST_F(CleanExecutorTest, PermanentFolderDeletionCountsTheFilesAndLeavesLinkTargetsAlone) {
  file("cache/a", 100);
  file("cache/sub/b", 50);
  const auto outside = file("outside/keep", 1000);
  fs::create_symlink(outside, dir_.path() / "cache/link");
  fs::create_directory_symlink(dir_.path() / "outside", dir_.path() / "cache/sub/folder-link");
  const auto outcome = clean({path("cache")}, false);
  EXPECT_EQ(outcome.freedBytes, 150u);
  EXPECT_EQ(outcome.removedPaths, std::vector<std::string>{path("cache")});
  EXPECT_TRUE(outcome.failures.empty());
  EXPECT_FALSE(fs::exists(dir_.path() / "cache"));
  EXPECT_EQ(fs::file_size(outside), 1000u);
}

// A folder counts the files it held, not one: the summary of a clean says how many went.
TEST_F(CleanExecutorTest, TheFilesInsideRemovedFoldersAreCounted) {
  for (const bool toTrash : {false, true}) {
    file("cache/a", 10);
    file("cache/sub/b", 10);
    file("cache/sub/deeper/c", 10);
    fs::create_symlink(dir_.path() / "cache/a", dir_.path() / "cache/sub/link");
    file("single", 5);
    dir_.mkdir("empty/nested");
    const auto outcome = clean({path("cache"), path("single"), path("empty")}, toTrash);
    EXPECT_TRUE(outcome.failures.empty()) << joined(outcome.failures);
    EXPECT_EQ(outcome.removedPaths.size(), 3u) << toTrash;
    EXPECT_EQ(outcome.removedFiles, 5u) << "three files and a link in the folder, one alone";
    EXPECT_EQ(outcome.freedBytes, 35u);
  }
}

// Removing one name of a file that keeps another frees nothing, in both modes; in a folder
// deleted file by file, the last of a file's names to go frees its bytes.
TEST_F(CleanExecutorTest, AFileThatKeepsAnotherNameFreesNothing) {
  for (const bool toTrash : {false, true}) {
    SCOPED_TRACE(toTrash ? "to the Trash" : "deleted");
    dir_.mkdir("keep");
    fs::create_hard_link(file("cache/one", 100), dir_.path() / "keep/one");
    file("cache/dir/a", 10);
    fs::create_hard_link(file("cache/dir/b", 20), dir_.path() / "keep/b");
    const auto outcome = clean({path("cache/one"), path("cache/dir")}, toTrash);
    EXPECT_EQ(outcome.removedPaths,
              (std::vector<std::string>{path("cache/one"), path("cache/dir")}));
    EXPECT_EQ(outcome.freedBytes, 10u);
    EXPECT_EQ(outcome.removedFiles, 3u);
    EXPECT_EQ(read(dir_.path() / "keep/one"), std::string(100, 'x'));
    EXPECT_EQ(read(dir_.path() / "keep/b"), std::string(20, 'x'));
    fs::remove_all(dir_.path() / "keep");
    fs::remove_all(dir_.path() / "cache");
  }
  fs::create_hard_link(file("cache/pair/x", 30), dir_.path() / "cache/pair/y");
  const auto outcome = clean({path("cache/pair")}, false);
  EXPECT_EQ(outcome.freedBytes, 30u);
  EXPECT_EQ(outcome.removedFiles, 2u);
}

TEST_F(CleanExecutorTest, LinksAreRemovedAsLinksAndNeverCountTheirTarget) {
  const auto big = file("outside/big", 5000);
  for (const bool toTrash : {false, true}) {
    fs::create_symlink(big, dir_.path() / "file-link");
    fs::create_directory_symlink(dir_.path() / "outside", dir_.path() / "folder-link");
    const auto outcome = clean({path("file-link"), path("folder-link")}, toTrash);
    EXPECT_EQ(outcome.freedBytes, 0u) << toTrash;
    EXPECT_EQ(outcome.removedPaths.size(), 2u);
    EXPECT_FALSE(fs::is_symlink(dir_.path() / "file-link"));
    EXPECT_EQ(fs::file_size(big), 5000u);
  }
}

// However the path ends, the link named by its last real component is what goes: the folder
// it points to keeps every file.
TEST_F(CleanExecutorTest, ALinkToAFolderIsRemovedAsALinkHoweverThePathEnds) {
  const auto kept = file("outside/keep", 1000);
  file("outside/sub/also", 10);
  for (const std::string ending : {"", "/", "/.", "//", "/./", "/./."}) {
    for (const bool toTrash : {false, true}) {
      fs::create_directory_symlink(dir_.path() / "outside", dir_.path() / "link");
      const std::string requested = path("link") + ending;
      const auto outcome = clean({requested}, toTrash);
      EXPECT_TRUE(outcome.failures.empty()) << requested << ": " << joined(outcome.failures);
      EXPECT_EQ(outcome.removedPaths, std::vector<std::string>{requested}) << requested;
      EXPECT_EQ(outcome.freedBytes, 0u) << requested;
      EXPECT_FALSE(fs::is_symlink(dir_.path() / "link")) << requested;
      EXPECT_EQ(fs::file_size(kept), 1000u) << requested << " to trash " << toTrash;
      EXPECT_TRUE(fs::exists(dir_.path() / "outside/sub/also")) << requested;
      EXPECT_TRUE(fs::is_directory(dir_.path() / "outside")) << requested;
    }
  }
}

TEST_F(CleanExecutorTest, AFolderNamedWithATrailingSeparatorIsRemovedWhole) {
  for (const std::string ending : {"/", "/."}) {
    file("cache/a", 40);
    const auto outcome = clean({path("cache") + ending}, false);
    EXPECT_EQ(outcome.removedPaths, std::vector<std::string>{path("cache") + ending});
    EXPECT_EQ(outcome.freedBytes, 40u);
    EXPECT_FALSE(fs::exists(dir_.path() / "cache")) << ending;
  }
}

// Only a path that is not there passes without a word; a path that cannot be reached for any
// other reason is a failure of its own.
TEST_F(CleanExecutorTest, OnlyAMissingPathIsSilent) {
  file("plain", 5);
  fs::create_directory_symlink(dir_.path() / "loop", dir_.path() / "loop");
  struct Case {
    std::string path;
    std::optional<std::string> error;  // the error of its line, none when it is silent
  };
  const std::string throughLink(zt::helpers::kThroughLinkText);
  const Case cases[] = {
      {path("missing"), std::nullopt},
      {path("missing/inside"), std::nullopt},
      {path("plain/inside"), std::nullopt},
      {path("loop"), std::strerror(ELOOP)},
      {path("loop/inside"), throughLink},
      {path(std::string(300, 'n')), std::strerror(ENAMETOOLONG)},
      {path(std::string(300, 'n') + "/inside"), std::strerror(ENAMETOOLONG)},
  };
  for (const auto& c : cases) {
    for (const bool toTrash : {false, true}) {
      const auto outcome = clean({c.path}, toTrash);
      EXPECT_TRUE(outcome.removedPaths.empty()) << c.path;
      if (c.error) {
        EXPECT_EQ(outcome.failures, std::vector<std::string>{c.path + ": " + *c.error}) << c.path;
        EXPECT_EQ(outcome.failedPaths, std::vector<std::string>{c.path});
      } else {
        EXPECT_TRUE(outcome.failures.empty()) << c.path << ": " << joined(outcome.failures);
        EXPECT_TRUE(outcome.failedPaths.empty());
      }
    }
  }
}

// A link in a folder of the path (put there by the user, or after the scan) never leads the
// clean elsewhere: in both modes the files behind it keep their inode, mode and digest,
// nothing reaches the Trash, and the line says why.
TEST_F(CleanExecutorTest, APathThroughALinkedFolderIsRefusedInBothModes) {
  const auto outside = file("outside/sub/b.log", 64);
  const auto sibling = file("outside/sub/c.log", 32);
  dir_.mkdir("home/.cache/real");
  fs::create_directory_symlink(dir_.path() / "outside", dir_.path() / "home/.cache/real/linkB");
  fs::create_directory_symlink(dir_.path() / "outside", dir_.path() / "elsewhere");
  const auto before = std::pair{fingerprint(outside), fingerprint(sibling)};
  const std::string requested[] = {
      path("home/.cache/real/linkB/sub/b.log"), path("home/.cache/real/linkB/sub"),
      path("home/.cache/real/linkB/sub/."),
      path("elsewhere/sub/b.log"),  // outside the home folder no link is followed either
  };
  hooks_.trash = nullptr;  // the home folder's own Trash
  for (const bool toTrash : {false, true}) {
    for (const auto& request : requested) {
      const auto outcome = clean_paths_with({request}, toTrash, hooks_);
      EXPECT_EQ(
          outcome.failures,
          std::vector<std::string>{request + ": " + std::string(zt::helpers::kThroughLinkText)})
          << request << " to trash " << toTrash;
      EXPECT_TRUE(outcome.removedPaths.empty());
      EXPECT_EQ(outcome.freedBytes, 0u);
      EXPECT_EQ((std::pair{fingerprint(outside), fingerprint(sibling)}), before) << request;
      EXPECT_EQ(entries_in(dir_.path() / "home/.local/share/Trash/files"), 0u) << request;
    }
  }
}

// The home folder is where the user says it is, even when a link leads there (/home pointing
// at another disk): below it everything is cleaned as usual, in both modes.
TEST_F(CleanExecutorTest, AHomeReachedThroughALinkIsCleanedBelowIt) {
  fs::create_directory_symlink(dir_.path() / "home", dir_.path() / "home-link");
  const zts::ScopedHome linkedHome(path("home-link"));
  hooks_.trash = nullptr;
  for (const bool toTrash : {false, true}) {
    file("home/.cache/app/old.bin", 10);
    const auto outcome = clean_paths_with({path("home-link/.cache/app")}, toTrash, hooks_);
    EXPECT_TRUE(outcome.failures.empty()) << joined(outcome.failures);
    EXPECT_EQ(outcome.freedBytes, 10u);
    EXPECT_FALSE(fs::exists(dir_.path() / "home/.cache/app"));
    EXPECT_EQ(entries_in(dir_.path() / "home/.local/share/Trash/files"), toTrash ? 1u : 0u);
  }
}

// Root passes every permission check, so there the clean runs in a child process that has
// given the tree to an unprivileged user and become that user.
class UnprivilegedClean {
 public:
  static constexpr uid_t kNobody = 65534;

  // The outcome of cleaning `paths`, or nothing when no unprivileged user can be had.
  static std::optional<CleanOutcome> run(const fs::path& tree,
                                         const std::vector<std::string>& paths,
                                         const CleanHooks& hooks) {
    if (::geteuid() != 0) return clean_paths_with(paths, false, hooks);
    for (const auto& entry : fs::recursive_directory_iterator(tree)) {
      if (::lchown(entry.path().c_str(), kNobody, kNobody) != 0) return std::nullopt;
    }
    if (::lchown(tree.c_str(), kNobody, kNobody) != 0) return std::nullopt;
    int channel[2];
    if (::pipe(channel) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(channel[0]);
      if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
        ::_exit(3);
      }
      std::string report;
      const auto outcome = clean_paths_with(paths, false, hooks);
      for (const auto& line : outcome.failures) report += "F" + line + "\n";
      for (const auto& removed : outcome.removedPaths) report += "R" + removed + "\n";
      const bool written =
          ::write(channel[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
      ::_exit(written ? 0 : 4);
    }
    ::close(channel[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    CleanOutcome outcome;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
      (line.front() == 'F' ? outcome.failures : outcome.removedPaths).push_back(line.substr(1));
    }
    return outcome;
  }
};

TEST_F(CleanExecutorTest, AFolderThatCanBeEnteredButNotListedStillLeadsToItsEntries) {
  file("sealed/junk.bin", 30);
  file("sealed/cache/a", 20);
  fs::permissions(dir_.path() / "sealed", fs::perms::owner_write | fs::perms::owner_exec);
  const auto outcome =
      UnprivilegedClean::run(dir_.path(), {path("sealed/junk.bin"), path("sealed/cache")}, hooks_);
  fs::permissions(dir_.path() / "sealed", fs::perms::owner_all);
  if (!outcome) GTEST_SKIP() << "no unprivileged user to run the clean as";
  EXPECT_TRUE(outcome->failures.empty()) << joined(outcome->failures);
  EXPECT_EQ(outcome->removedPaths,
            (std::vector<std::string>{path("sealed/junk.bin"), path("sealed/cache")}));
  EXPECT_FALSE(fs::exists(dir_.path() / "sealed/junk.bin"));
  EXPECT_FALSE(fs::exists(dir_.path() / "sealed/cache"));
}

// An entry that cannot be deleted one by one: the final removal may still take it (its bytes
// count then) or fail too (a line, and only the files already gone count).
TEST_F(CleanExecutorTest, AnUndeletableFileInAFolderKeepsTheBytesExact) {
  struct Case {
    int failuresBeforeSuccess;
    std::uint64_t freed;
    bool removed;
    std::uint64_t files;
  };
  for (const auto& c : {Case{1, 300, true, 2}, Case{1000, 200, false, 1}}) {
    file("cache/a", 200);
    file("cache/locked/stuck", 100);
    int failures = 0;
    hooks_.unlinkAt = [&](int folderFd, const char* name, int flags) {
      if (std::string_view(name) == "stuck" && failures < c.failuresBeforeSuccess) {
        ++failures;
        errno = EACCES;
        return -1;
      }
      return ::unlinkat(folderFd, name, flags);
    };
    const auto outcome = clean({path("cache")}, false);
    EXPECT_EQ(outcome.freedBytes, c.freed);
    EXPECT_EQ(outcome.removedFiles, c.files);
    if (c.removed) {
      EXPECT_EQ(outcome.removedPaths, std::vector<std::string>{path("cache")});
      EXPECT_TRUE(outcome.failures.empty());
    } else {
      EXPECT_TRUE(outcome.removedPaths.empty());
      EXPECT_EQ(outcome.failures,
                std::vector<std::string>{path("cache") + ": " + std::strerror(EACCES)});
    }
    hooks_.unlinkAt = nullptr;
    fs::remove_all(dir_.path() / "cache");
  }
}

TEST_F(CleanExecutorTest, ACancelInsideAFolderStopsThereAndNamesIt) {
  for (int i = 0; i < 5; ++i) file("big/f" + std::to_string(i), 10);
  file("later", 10);
  int checks = 0;
  hooks_.cancelled = [&] { return ++checks > 3; };  // the path check, then two files
  const auto outcome = clean({path("big"), path("later")}, false);
  EXPECT_EQ(outcome.stoppedPath, path("big"));
  EXPECT_EQ(outcome.freedBytes, 20u);
  EXPECT_EQ(outcome.removedFiles, 2u) << "the files that went before the stop";
  EXPECT_TRUE(outcome.removedPaths.empty());
  EXPECT_TRUE(outcome.failures.empty());
  EXPECT_TRUE(fs::exists(dir_.path() / "later"));
}

TEST_F(CleanExecutorTest, ACancelBetweenPathsEndsWithoutAStoppedPath) {
  for (const bool toTrash : {false, true}) {
    file("one", 10);
    file("two", 10);
    int checks = 0;
    hooks_.cancelled = [&] { return ++checks > 1; };
    const auto outcome = clean({path("one"), path("two")}, toTrash);
    EXPECT_EQ(outcome.removedPaths, std::vector<std::string>{path("one")});
    EXPECT_EQ(outcome.freedBytes, 10u);
    EXPECT_FALSE(outcome.stoppedPath);
    EXPECT_FALSE(fs::exists(dir_.path() / "one"));
    EXPECT_TRUE(fs::exists(dir_.path() / "two"));
    fs::remove(dir_.path() / "two");
  }
}

TEST_F(CleanExecutorTest, AFolderSwappedForALinkAfterTheScanLosesOnlyTheLink) {
  const auto precious = file("precious/data", 700);
  file("cache/old", 10);
  fs::remove_all(dir_.path() / "cache");
  fs::create_directory_symlink(dir_.path() / "precious", dir_.path() / "cache");
  for (const bool toTrash : {false, true}) {
    const auto outcome = clean({path("cache")}, toTrash);
    EXPECT_EQ(outcome.freedBytes, 0u);
    EXPECT_EQ(fs::file_size(precious), 700u);
    fs::create_directory_symlink(dir_.path() / "precious", dir_.path() / "cache");
  }
}

// Moves to the Trash are done in batches, yet every line and every removed path keeps the
// order of the paths given.
TEST_F(CleanExecutorTest, TrashFailuresAreLinesInPathOrderAndTheRunGoesOn) {
  file("first", 5);
  const auto refused = file("refused", 10);
  const auto exploding = file("exploding", 10);
  file("fine", 30);
  trash_.refused.insert(refused.string());
  trash_.exploding.insert(exploding.string());
  const auto outcome =
      clean({path("first"), path("refused"), "/usr/share", path("exploding"), path("fine")}, true);
  EXPECT_EQ(outcome.failures,
            (std::vector<std::string>{path("refused") + ": Operation not permitted",
                                      "Blocked: /usr/share (protected system path under /usr)",
                                      path("exploding") + ": trash exploded"}));
  EXPECT_EQ(outcome.removedPaths, (std::vector<std::string>{path("first"), path("fine")}));
  EXPECT_EQ(outcome.freedBytes, 35u);
  EXPECT_TRUE(fs::exists(refused));
  EXPECT_TRUE(fs::exists(exploding));
}

const std::regex kRecordShape(
    "\\[Trash Info\\]\nPath=(/[^\n]*)\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n");

// What is wrong in a trash folder: an entry in files/ without a complete record, or a record
// that is not complete; once the moves are done, also a record without its entry.
std::string trash_faults(const fs::path& trash, bool movesDone) {
  std::string faults;
  for (const auto& entry : fs::directory_iterator(trash / "files")) {
    const auto record = trash / "info" / (entry.path().filename().string() + ".trashinfo");
    if (!std::regex_match(read(record), kRecordShape)) faults += entry.path().string() + "\n";
  }
  for (const auto& record : fs::directory_iterator(trash / "info")) {
    if (!std::regex_match(read(record.path()), kRecordShape))
      faults += record.path().string() + "\n";
    const auto entry = trash / "files" / record.path().stem();
    if (movesDone && !fs::exists(fs::symlink_status(entry)))
      faults += record.path().string() + " without its entry\n";
  }
  return faults;
}

// A run long enough to save its records more than once: whenever the records are saved, and
// when the run is done, every entry in the Trash has its complete record, and the records
// name every path moved, same-named ones included.
TEST_F(CleanExecutorTest, EveryRecordOfATrashRunIsCompleteWhenItIsSavedAndWhenTheRunEnds) {
  const auto trashFolder = dir_.path() / "home/.local/share/Trash";
  std::vector<std::string> paths;
  std::set<std::string> expected;
  for (int i = 0; i < 1050; ++i) {
    const auto name = i % 3 == 0 ? std::string("report.txt") : "notes-" + std::to_string(i);
    paths.push_back(file("work/" + std::to_string(i) + "/" + name, 1).string());
    expected.insert(zt::platform::percent_encode_path(paths.back()));
  }
  int saves = 0;
  std::string faultsWhenSaved;
  zt::platform::FreedesktopTrash trash({.saveRecords = [&](int infoFd) {
    ++saves;
    faultsWhenSaved += trash_faults(trashFolder, false);
    return infoFd >= 0 ? 0 : -1;
  }});
  hooks_.trash = &trash;
  const auto outcome = clean_paths_with(paths, true, hooks_);
  EXPECT_TRUE(outcome.failures.empty()) << joined(outcome.failures);
  EXPECT_EQ(outcome.removedPaths, paths);
  EXPECT_EQ(outcome.freedBytes, paths.size());
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(faultsWhenSaved, "");
  EXPECT_EQ(trash_faults(trashFolder, true), "");
  std::set<std::string> recorded;
  for (const auto& entry : fs::directory_iterator(trashFolder / "info")) {
    std::smatch match;
    const auto text = read(entry.path());
    if (std::regex_match(text, match, kRecordShape)) recorded.insert(match[1].str());
  }
  EXPECT_EQ(recorded, expected);
  EXPECT_EQ(entries_in(trashFolder / "info"), paths.size());
  for (const auto& p : paths) EXPECT_FALSE(fs::exists(p)) << p;
}

// The Path= of every record in a trash folder, each with what its entry holds, sorted.
std::vector<std::string> records_with_contents(const fs::path& trash) {
  std::vector<std::string> lines;
  if (!fs::exists(trash / "info")) return lines;
  for (const auto& record : fs::directory_iterator(trash / "info")) {
    const auto text = read(record.path());
    const auto start = text.find("\nPath=") + 6;
    const auto name = record.path().stem().string();
    lines.push_back(text.substr(start, text.find('\n', start) - start) + " <- " +
                    read(trash / "files" / name));
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

// A second file system, mounted in a namespace of the test's own: in one run, entries of the
// home's file system go to the home trash and entries of the other one to the trash at its top
// folder, recorded relative to it; where no trash can be made there (read-only), the entry
// stays and its line says why.
TEST_F(CleanExecutorTest, EntriesOnASecondFileSystemGoToTheTrashAtItsTop) {
  const auto volume = dir_.mkdir("volume");
  const auto readOnly = dir_.mkdir("read-only");
  const auto home = file("home/docs/report.txt", 3);
  const auto run = zts::run_with_tmpfs_mounts({volume, readOnly}, [&] {
    std::ofstream(readOnly / "stuck.txt") << "stuck";
    if (::mount(nullptr, readOnly.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      return std::string("cannot make the volume read-only");
    }
    fs::create_directory(volume / "sub");
    std::ofstream(volume / "sub/report.txt") << "inner";
    std::ofstream(volume / "report.txt") << "top";
    hooks_.trash = nullptr;
    const auto outcome =
        clean_paths_with({home.string(), (volume / "sub/report.txt").string(),
                          (volume / "report.txt").string(), (readOnly / "stuck.txt").string()},
                         true, hooks_);
    std::string report;
    for (const auto& line : outcome.failures) report += "failed: " + line + "\n";
    report += "removed " + std::to_string(outcome.removedPaths.size()) + ", " +
              std::to_string(outcome.freedBytes) + " bytes\n";
    const auto uid = std::to_string(::getuid());
    for (const auto& line : records_with_contents(volume / (".Trash-" + uid)))
      report += "volume: " + line + "\n";
    for (const auto& line : records_with_contents(dir_.path() / "home/.local/share/Trash"))
      report += "home: " + line + "\n";
    report += "still there: " + read(readOnly / "stuck.txt") + "\n";
    return report;
  });
  if (!run.report) GTEST_SKIP() << "no mount namespace can be made here: " << run.whyNot;
  const auto uid = std::to_string(::getuid());
  EXPECT_EQ(*run.report, "failed: " + (readOnly / "stuck.txt").string() +
                             ": no trash can be used on the volume at " + readOnly.string() + ": " +
                             (readOnly / (".Trash-" + uid)).string() +
                             " cannot be made: Read-only file system\n"
                             "removed 3, 11 bytes\n"
                             "volume: report.txt <- top\n"
                             "volume: sub/report.txt <- inner\n"
                             "home: " +
                             zt::platform::percent_encode_path(home.string()) + " <- xxx\n" +
                             "still there: stuck\n");
}

// Progress counts what is done so far in both modes, moves to the Trash still waiting for
// their batch's save included.
TEST_F(CleanExecutorTest, ProgressIsThrottledToOneRecordPer100Ms) {
  for (const bool toTrash : {false, true}) {
    file("a", 1);
    file("b", 2);
    file("c", 4);
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    hooks_.clock = [&] { return std::exchange(now, now + std::chrono::milliseconds(60)); };
    std::vector<std::tuple<std::uint64_t, std::uint32_t, std::string>> sent;
    hooks_.sendProgress = [&](std::uint64_t bytes, std::uint32_t index, std::string_view p) {
      sent.emplace_back(bytes, index, std::string(p));
    };
    clean({path("a"), path("b"), path("c")}, toTrash);
    EXPECT_EQ(sent, (std::vector<std::tuple<std::uint64_t, std::uint32_t, std::string>>{
                        {0, 0, path("a")}, {3, 2, path("c")}}))
        << "to trash " << toTrash;
  }
}

}  // namespace
