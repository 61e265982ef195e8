// Path arguments holding a NUL byte. They are valid UTF-8, so they decode; but every system
// call would act on the part before the NUL. Each operation that takes a path answers its own
// refusal at once (or the deletion check's, where it removes things) and touches nothing: the
// part before the NUL names a real tree here, which must come out of every call unread and
// unchanged.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "bridge/progress_sink.h"
#include "cleaner/project_roots.h"
#include "cleaner/tree_walk.h"
#include "files/parallel_walk.h"
#include "files/walker.h"
#include "support/fake_command_runner.h"
#include "support/fake_environment.h"
#include "support/posted_records.h"
#include "support/temp_dir.h"
#include "zt_bridge/operation_handlers.h"

namespace zt::operations {
namespace {

namespace fs = std::filesystem;

// The path, a NUL byte, and a tail that the system would never see.
std::string nul(const fs::path& path, const std::string& tail = "tail") {
  return path.string() + '\0' + tail;
}

// Every file and folder below `root` with the contents of the files.
std::map<std::string, std::string> snapshot(const fs::path& root) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    std::string content = "<folder>";
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      content.assign(std::istreambuf_iterator<char>(in), {});
    }
    entries[fs::relative(entry.path(), root).string()] = content;
  }
  return entries;
}

// A tree that each call would find, read or change if it acted on the part before the NUL:
// two equal files, a folder of sub-folders, a launch agent, a home with a saved-state folder,
// a project with its build output.
constexpr const char* kAgent = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>Label</key><string>com.example.agent</string></dict></plist>
)";

struct Fixture {
  testing::TempDir dir;
  fs::path tree = dir.mkdir("tree");
  fs::path first = dir.write("tree/a.txt", "the same bytes");
  fs::path twin = dir.write("tree/b.txt", "the same bytes");
  fs::path sub = dir.mkdir("tree/sub/deeper");
  fs::path other = dir.write("tree/sub/c.bin", std::string(4096, 'c'));
  fs::path agent = dir.write("tree/agent.plist", kAgent);
  fs::path home = dir.mkdir("home");
  fs::path savedState = dir.mkdir("home/Library/Saved Application State/com.example");
  fs::path project = dir.write("tree/crab/Cargo.toml", "[package]").parent_path();
  fs::path projectOutput = dir.write("tree/crab/target/debug/app", std::string(512, 'x'));
};

struct Case {
  const char* operation;
  std::function<void(const Fixture&)> callAndCheck;
};

// The reason a destructive operation gives for a path holding a NUL byte.
constexpr std::string_view kNulRefusal = "(a NUL byte in the path: no file is named so)";

// A path with a NUL byte names no folder at all.
constexpr ScanCoverageData kNoSuchFolder{1, 0};

const std::vector<Case>& cases() {
  static const std::vector<Case> all{
      {"compute_file_checksums",
       [](const Fixture& f) {
         ChecksumResultData refused;
         refused.failure = "a NUL byte in the path: no file is named so";
         EXPECT_EQ(compute_file_checksums(nul(f.first)), refused);
       }},
      {"find_duplicates",
       [](const Fixture& f) {
         EXPECT_EQ(find_duplicates(nul(f.tree), 0, true),
                   (DuplicateScanResultData{{}, 0, 0, kNoSuchFolder}));
       }},
      {"scan_large_files",
       [](const Fixture& f) {
         EXPECT_EQ(scan_large_files(nul(f.tree), 0, 10), (LargeFileScanData{{}, kNoSuchFolder}));
       }},
      {"scan_disk_usage",
       [](const Fixture& f) {
         EXPECT_EQ(scan_disk_usage(nul(f.tree)),
                   (DiskUsageScanData{{"", nul(f.tree), 0, true, 8, {}, 0}, kNoSuchFolder, {}}));
       }},
      {"compute_file_integrity",
       [](const Fixture& f) {
         EXPECT_TRUE(compute_file_integrity({nul(f.tree), nul(f.first)}).entries.empty());
       }},
      {"check_file_integrity",
       [](const Fixture& f) {
         const std::vector<FileIntegrityEntry> baseline{{nul(f.first), "00", 1, 14}};
         EXPECT_TRUE(check_file_integrity(baseline, {nul(f.tree)}, 0).changes.empty());
       }},
      {"scan_malware_heuristics",
       [](const Fixture& f) {
         EXPECT_EQ(scan_malware_heuristics({nul(f.tree)}).filesScanned, 0u);
         EXPECT_EQ(scan_malware_heuristics_cancellable({nul(f.first)}, 0).filesScanned, 0u);
       }},
      {"encrypt_file",
       [](const Fixture& f) {
         const auto output = f.tree / "sealed.zt";
         EXPECT_EQ(encrypt_file(nul(f.first), output.string(), "pw").error().message,
                   "Invalid input path.");
         EXPECT_EQ(encrypt_file(f.first.string(), nul(output), "pw").error().message,
                   "Invalid output path.");
       }},
      {"decrypt_file",
       [](const Fixture& f) {
         EXPECT_EQ(decrypt_file(nul(f.first), (f.tree / "open.txt").string(), "pw").error().code,
                   "invalidPath");
       }},
      {"shred_files",
       [](const Fixture& f) {
         const auto result = shred_files({nul(f.first)}, 1);
         EXPECT_EQ(result.shreddedCount, 0u);
         EXPECT_EQ(result.failedCount, 1u);
         ASSERT_EQ(result.errors.size(), 1u);
         EXPECT_TRUE(result.errors[0].starts_with("Blocked: ")) << result.errors[0];
         EXPECT_TRUE(result.errors[0].ends_with(kNulRefusal)) << result.errors[0];
       }},
      {"clean_junk_files",
       [](const Fixture& f) {
         testing::catch_posted_messages();
         clean_junk_files({nul(f.first), nul(f.sub)}, false, 0, bridge::ProgressSink::open(81));
         const auto records = testing::posted_records<CleanProgressData>();
         ASSERT_FALSE(records.empty());
         const auto& result = records.back().result;
         ASSERT_TRUE(result);
         EXPECT_EQ(result->removedCount, 0u);
         EXPECT_TRUE(result->removedPaths.empty());
         ASSERT_EQ(result->failures.size(), 2u);
         for (const auto& line : result->failures) {
           EXPECT_TRUE(line.starts_with("Blocked: ")) << line;
           EXPECT_TRUE(line.ends_with(kNulRefusal)) << line;
         }
       }},
      {"scan_projects",
       [](const Fixture& f) {
         testing::catch_posted_messages();
         scan_projects({nul(f.tree), nul(f.project)}, 0, 0, bridge::ProgressSink::open(82));
         const auto records = testing::posted_records<ProjectScanProgressData>();
         ASSERT_EQ(records.size(), 1u);  // the final record alone: nothing was walked
         EXPECT_EQ(records[0].entriesRead, 0u);
         ASSERT_TRUE(records[0].projects);
         EXPECT_TRUE(records[0].projects->empty());
       }},
      {"uninstall_app",
       [](const Fixture& f) {
         const auto result = uninstall_app("Example", nul(f.sub), {nul(f.twin)}, false);
         EXPECT_EQ(result.removedCount, 0u);
         EXPECT_EQ(result.failedCount, 1u);
         ASSERT_EQ(result.failures.size(), 1u);
         EXPECT_NE(result.failures[0].find(kNulRefusal), std::string::npos) << result.failures[0];
         // A leftover holding one is refused for it, beside an application that is gone.
         const auto leftover = uninstall_app("Example", "", {nul(f.twin)}, false);
         ASSERT_EQ(leftover.failures.size(), 1u);
         EXPECT_NE(leftover.failures[0].find(kNulRefusal), std::string::npos)
             << leftover.failures[0];
         EXPECT_EQ(leftover.removedCount, 0u);
       }},
      {"set_startup_item_enabled",
       [](const Fixture& f) {
         EXPECT_FALSE(set_startup_item_enabled(nul(f.agent, ".plist"), true));
       }},
      {"find_app_leftovers",
       [](const Fixture&) {
         EXPECT_TRUE(find_app_leftovers(std::string("com.example\0x", 13), "Example").empty());
       }},
      {"deletion_refusal",
       [](const Fixture& f) {
         EXPECT_EQ(deletion_refusal(nul(f.twin)), std::optional<std::string>("protected"));
       }},
      {"set_app_data_dir",
       [](const Fixture& f) {
         EXPECT_EQ(set_app_data_dir(nul(f.tree)).error(), "Invalid data folder.");
       }},
      {"set_cleaner_project_roots",
       [](const Fixture& f) {
         set_cleaner_project_roots({nul(f.tree), f.tree.string()});
         EXPECT_EQ(cleaner::project_roots(), std::vector<std::string>{f.tree.string()});
         set_cleaner_project_roots({});
       }},
      {"walkers",
       [](const Fixture& f) {
         int met = 0;
         files::walk_tree(nul(f.tree), {}, [&](const files::WalkEntry&) {
           ++met;
           return files::WalkControl::Continue;
         });
         const auto parallel = files::walk_tree_parallel<int>(
             nul(f.tree), {}, [](const files::WalkEntry&, std::vector<int>& found) {
               found.push_back(1);
               return files::WalkControl::Continue;
             });
         EXPECT_EQ(met, 0);
         EXPECT_TRUE(parallel.findings.empty());
         // The cleaner's walk meets its root as an unreadable entry and goes no further.
         std::vector<bool> readable;
         cleaner::walk_tree(nul(f.tree), {}, [&](const cleaner::WalkEntry& entry) {
           readable.push_back(entry.info != nullptr);
           return cleaner::WalkStep::Continue;
         });
         EXPECT_EQ(readable, std::vector<bool>{false});
       }},
  };
  return all;
}

class NulPaths : public ::testing::TestWithParam<Case> {};

TEST_P(NulPaths, RefusedAtOnceAndNothingTouched) {
  const Fixture fixture;
  const testing::ScopedHome home(fixture.home.string());
  testing::FakeCommandRunner runner;
  const command::ScopedCommandRunner runnerGuard(runner);
  const auto before = snapshot(fixture.dir.path());
  GetParam().callAndCheck(fixture);
  EXPECT_EQ(snapshot(fixture.dir.path()), before);
  EXPECT_TRUE(runner.calls.empty()) << testing::FakeCommandRunner::key(runner.calls.front());
}

INSTANTIATE_TEST_SUITE_P(EveryPathTakingOperation, NulPaths, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.operation);
                         });

}  // namespace
}  // namespace zt::operations
