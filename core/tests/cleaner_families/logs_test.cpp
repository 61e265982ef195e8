#include <gtest/gtest.h>

#include "cleaner/category_scanners.h"
#include "cleaner/scanner_parts.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

using testing::days_ago;
using testing::relative_paths;
using testing::run_family;
using Paths = std::vector<std::string>;

TEST(Logs, LogLikeNamesFollowExtensionThenCaseSensitiveWords) {
  const std::pair<const char*, bool> cases[] = {
      {"app.log", true},         {"system.log.0", true}, {"install.LOG", false},
      {"Catalog.dat", true},     {"x.ips", true},        {"kernel.panic", true},
      {"notes.txt", false},      {"a-crash-dump", true}, {"diagnostic", true},
      {"Diagnostic.dat", false}, {"report.diag", true},  {".log", true},
  };
  for (const auto& [name, expected] : cases) {
    EXPECT_EQ(is_log_like_name(name), expected) << name;
  }
}

TEST(Logs, UserFoldersListEachOldFileOnceUnderItsOwnFolder) {
  testing::ScanFixture f;
  f.environment().platform = HostPlatform::MacOS;
  f.file("Library/Logs/app.log", 10, days_ago(3));
  f.file("Library/Logs/sub/nested.log", 10, days_ago(3));
  f.file("Library/Logs/sub/deeper/too-deep.log", 10, days_ago(3));
  f.file("Library/Logs/DiagnosticReports/Finder.ips", 10, days_ago(3));
  f.file("Library/Logs/CreativeCloud/cc.log", 10, days_ago(3));
  f.file("Library/Logs/empty.log", 0, days_ago(3));
  f.file("Library/Logs/fresh.log", 10, days_ago(0.001));
  f.file("Library/Logs/readme.txt", 10, days_ago(3));
  f.file(".cache/logs/tool.log", 10, days_ago(3));
  const auto findings = run_family(scan_logs, f.environment(), {std::chrono::hours(1)});
  auto paths = relative_paths(findings.items, f.home());
  ASSERT_EQ(paths.size(), 4u);
  std::map<std::string, std::string_view> codes;
  for (const auto& item : findings.items) {
    codes[std::filesystem::relative(item.path, f.home()).string()] = item.label.code;
  }
  EXPECT_EQ(codes["Library/Logs/app.log"], "userLogs");
  EXPECT_EQ(codes["Library/Logs/sub/nested.log"], "userLogs");
  EXPECT_EQ(codes["Library/Logs/DiagnosticReports/Finder.ips"], "crashReports");
  EXPECT_EQ(codes[".cache/logs/tool.log"], "userLogs");
}

TEST(Logs, SystemLogsKeepTheirDepthLimitAndCrashFolder) {
  testing::ScanFixture f;
  f.environment().platform = HostPlatform::MacOS;
  f.file("/var/log/syslog.1", 10, days_ago(3));
  f.file("/var/log/apt/history.log", 10, days_ago(3));
  f.file("/var/log/a/b/c.log", 10, days_ago(3));
  f.file("/Library/Logs/DiagnosticReports/kernel.panic", 10, days_ago(3));
  const auto findings = run_family(scan_system_logs, f.environment());
  auto paths = relative_paths(findings.items, f.root());
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (Paths{"Library/Logs/DiagnosticReports/kernel.panic", "var/log/apt/history.log",
                          "var/log/syslog.1"}));
  for (const auto& item : findings.items) {
    EXPECT_EQ(item.risk, 2);
    EXPECT_EQ(item.label.code, item.path.parent_path().filename() == "DiagnosticReports"
                                   ? "systemCrashReports"
                                   : "systemLogs");
  }
}

TEST(Logs, EveryQualifyingFileIsItsOwnItem) {
  testing::ScanFixture f;
  f.environment().platform = HostPlatform::MacOS;
  for (int i = 0; i < 30; ++i)
    f.file("Library/Logs/many/f" + std::to_string(i) + ".log", 1, days_ago(2));
  EXPECT_EQ(run_family(scan_logs, f.environment()).items.size(), 30u);
}

}  // namespace
}  // namespace zt::cleaner
