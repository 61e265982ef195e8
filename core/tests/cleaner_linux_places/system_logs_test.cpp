// System and user logs on Linux: only rotated system logs, never login databases or the
// journal, and never a file that a running process holds open.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "cleaner/category_scanners.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/scanner_parts.h"
#include "platform/process_table.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

namespace fs = std::filesystem;
using testing::days_ago;
using testing::relative_paths;
using testing::run_family;
using Paths = std::vector<std::string>;

TEST(LinuxSystemLogs, OnlyRotatedNamesAndNeverLoginDatabasesOrTheJournal) {
  const std::pair<const char*, bool> cases[] = {
      {"syslog.1", true},
      {"syslog.2.gz", true},
      {"kern.log.old", true},
      {"dpkg.log.1.xz", true},
      {"auth.log.3.bz2", true},
      {"messages.1", true},
      {"access_log.12", true},
      {"syslog", false},
      {"kern.log", false},
      {"syslog.1a", false},
      {".1", false},
      {".gz", false},
      {"wtmp", false},
      {"wtmp.1", false},
      {"btmp.1.gz", false},
      {"lastlog", false},
      {"faillog.old", false},
      {"wtmpx.1", true},
      {"system.journal", false},
      {"user-1000@0005.journal~", false},
      {"system@0005-1.journal.1", true},
  };
  for (const auto& [name, expected] : cases) {
    EXPECT_EQ(is_rotated_system_log(name), expected) << name;
  }
}

class FileHeldOpen {
 public:
  explicit FileHeldOpen(const fs::path& path) : fd_(::open(path.c_str(), O_RDONLY)) {}
  ~FileHeldOpen() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileHeldOpen(const FileHeldOpen&) = delete;
  FileHeldOpen& operator=(const FileHeldOpen&) = delete;

 private:
  int fd_;
};

platform::FileIdentity identity_of(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0);
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

TEST(LinuxSystemLogs, AFixtureRootOffersOnlyTheRotatedLogsNoProcessHolds) {
  testing::ScanFixture f;
  ASSERT_EQ(f.environment().platform, HostPlatform::Linux);
  for (const auto* name :
       {"syslog", "syslog.1", "syslog.2.gz", "messages.1", "kern.log.old", "wtmp", "wtmp.1",
        "btmp.1.gz", "lastlog", "faillog", "apt/history.log", "apt/history.log.1.gz",
        "cups/access_log.1", "a/b/deep.log.1", "journal/system.journal",
        "journal/0123/system@0005-1.journal.1", "held.log.1"}) {
    f.file(std::string("/var/log/") + name, 10, days_ago(3));
  }
  f.file("/var/log/empty.log.1", 0, days_ago(3));
  f.file("/var/log/fresh.log.1", 10, days_ago(0.001));
  f.file("/Library/Logs/DiagnosticReports/kernel.panic", 10, days_ago(3));
  const FileHeldOpen held(f.root() / "var/log/held.log.1");
  f.environment().openFiles = [] { return platform::open_file_identities(); };

  const auto findings = run_family(scan_system_logs, f.environment(), {std::chrono::hours(1)});
  auto paths = relative_paths(findings.items, f.root());
  std::ranges::sort(paths);
  EXPECT_EQ(paths, (Paths{"var/log/apt/history.log.1.gz", "var/log/cups/access_log.1",
                          "var/log/kern.log.old", "var/log/messages.1", "var/log/syslog.1",
                          "var/log/syslog.2.gz"}));
  for (const auto& item : findings.items) {
    EXPECT_EQ(item.label.code, "systemLogs");
    EXPECT_EQ(item.risk, kRiskCaution);
  }
}

TEST(LinuxSystemLogs, TheOpenFileReaderSeesAFileThisProcessHolds) {
  testing::ScanFixture f;
  const auto held = f.file("held", 1, days_ago(1));
  const auto closed = f.file("closed", 1, days_ago(1));
  const FileHeldOpen open(held);
  const auto ids = platform::open_file_identities();
  EXPECT_TRUE(std::ranges::find(ids, identity_of(held)) != ids.end());
  EXPECT_TRUE(std::ranges::find(ids, identity_of(closed)) == ids.end());
}

TEST(LinuxUserLogs, TheStateAndCacheLogFoldersFollowTheirVariables) {
  testing::ScanFixture f;
  f.file("state/log/moved.log", 10, days_ago(3));
  f.file(".local/state/log/default.log", 10, days_ago(3));
  f.file(".cache/logs/tool.log", 10, days_ago(3));
  f.file(".cache/logs/held.log", 10, days_ago(3));
  f.file("Library/Logs/mac.log", 10, days_ago(3));
  f.setVariable("XDG_STATE_HOME", (f.home() / "state").string());
  const auto heldId = identity_of(f.home() / ".cache/logs/held.log");
  f.environment().openFiles = [heldId] { return std::vector<platform::FileIdentity>{heldId}; };
  const auto findings = run_family(scan_logs, f.environment(), {std::chrono::hours(1)});
  EXPECT_EQ(relative_paths(findings.items, f.home()),
            (Paths{"state/log/moved.log", ".cache/logs/tool.log"}));
}

}  // namespace
}  // namespace zt::cleaner
