#include "cleaner/idle_projects.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "cleaner/clean_executor.h"
#include "support/posted_records.h"
#include "support/scan_fixture.h"
#include "zt_bridge/operation_handlers.h"

namespace {

namespace zts = zt::testing;
namespace fs = std::filesystem;
using namespace zt;
using cleaner::IdleProject;

class IdleProjectsTest : public ::testing::Test {
 protected:
  fs::path file(std::string_view relative, std::size_t bytes, double daysAgo) {
    return fixture_.file("w/" + std::string(relative), bytes, zts::days_ago(daysAgo));
  }
  void age(std::string_view relative, double daysAgo) {
    zts::set_mtime(base() / relative, zts::days_ago(daysAgo));
  }
  fs::path base() const { return fixture_.home() / "w"; }
  std::string at(std::string_view relative) const {
    return relative.empty() ? base().string() : (base() / relative).string();
  }
  std::vector<IdleProject> scan(std::vector<std::string> roots, std::uint32_t days = 30) {
    return cleaner::scan_idle_projects(roots, days);
  }

  zts::ScanFixture fixture_;
};

TEST_F(IdleProjectsTest, ARustProjectIdleFortyDaysIsListedUntilItsTargetChanges) {
  file("code/crab/Cargo.toml", 10, 40);
  file("code/crab/src/main.rs", 10, 40);
  file("code/crab/target/debug/crab", 2000, 40);
  age("code/crab/target/debug", 40);
  age("code/crab/target", 40);
  age("code/crab/src", 40);
  age("code/crab", 40);
  auto found = scan({at("code")});
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].path, base() / "code/crab");
  EXPECT_EQ(found[0].kinds, std::vector<std::string>{"rust"});
  ASSERT_EQ(found[0].outputs.size(), 1u);
  EXPECT_EQ(found[0].outputs[0].first, base() / "code/crab/target");
  EXPECT_EQ(found[0].outputs[0].second, 2000u);

  file("code/crab/target/debug/crab", 2000, 10);  // a build ten days ago
  EXPECT_TRUE(scan({at("code")}).empty());
}

// A build output that holds one file under several names (cargo links the binary beside its
// copy in deps) measures it once, as du does.
TEST_F(IdleProjectsTest, AFileWithSeveralNamesInAnOutputCountsOnce) {
  file("code/crab/Cargo.toml", 10, 40);
  const auto binary = file("code/crab/target/debug/deps/crab-1234", 2000, 40);
  fs::create_hard_link(binary, base() / "code/crab/target/debug/crab");
  for (const auto* folder :
       {"code/crab/target/debug/deps", "code/crab/target/debug", "code/crab/target", "code/crab"}) {
    age(folder, 40);
  }
  const auto found = scan({at("code")});
  ASSERT_EQ(found.size(), 1u);
  ASSERT_EQ(found[0].outputs.size(), 1u);
  EXPECT_EQ(found[0].outputs[0].second, 2000u);
}

// An output holding a file whose other name lies outside it is offered at what removing the
// output frees, as the clean then reports it: that file keeps its bytes under its other name.
TEST_F(IdleProjectsTest, AnOutputIsOfferedAtWhatItsRemovalFrees) {
  file("code/crab/Cargo.toml", 10, 40);
  const auto shared = file("code/crab/target/release/crab", 2 * 1024 * 1024, 40);
  fs::create_directories(base() / "bin");
  fs::create_hard_link(shared, base() / "bin/crab");
  const auto own = file("code/crab/target/release/build.log", 1024, 40);
  fs::create_hard_link(own, base() / "code/crab/target/build.log");  // both names inside
  for (const auto* folder : {"code/crab/target/release", "code/crab/target", "code/crab"}) {
    age(folder, 40);
  }
  const auto found = scan({at("code")});
  ASSERT_EQ(found.size(), 1u);
  ASSERT_EQ(found[0].outputs.size(), 1u);
  EXPECT_EQ(found[0].outputs[0].second, 1024u);
  const auto outcome = cleaner::clean_paths_with({found[0].outputs[0].first.string()}, false, {});
  EXPECT_EQ(outcome.freedBytes, found[0].outputs[0].second);
  EXPECT_TRUE(fs::exists(base() / "bin/crab"));
}

TEST_F(IdleProjectsTest, OutputsFollowTheKindsAndEmptyOnesAreLeftOut) {
  file("app/pubspec.yaml", 1, 60);
  file("app/build.gradle", 1, 60);
  file("app/build/out.bin", 30, 60);
  file("app/.dart_tool/cache", 20, 60);
  file("app/.gradle/lock", 10, 60);
  file("empty/pubspec.yaml", 1, 60);
  fixture_.folder("w/empty/build");
  file("empty/.dart_tool/x", 5, 60);
  file("loose/node_modules/dep/index.js", 50, 60);
  file("web/next.config.mjs", 1, 60);
  file("web/.next/cache", 7, 60);
  fixture_.folder("w/fake/next.config.js");
  file("fake/.next/cache", 7, 60);
  for (const auto* folder :
       {"app/build", "app/.dart_tool", "app/.gradle", "app", "empty/build", "empty/.dart_tool",
        "empty", "loose/node_modules/dep", "loose/node_modules", "loose", "web/.next", "web",
        "fake/.next", "fake/next.config.js", "fake"}) {
    age(folder, 60);
  }
  const auto found = scan({at("")});
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].path, base() / "app");
  EXPECT_EQ(found[0].kinds, (std::vector<std::string>{"flutter", "gradle"}));
  std::vector<std::string> names;
  for (const auto& output : found[0].outputs) names.push_back(output.first.filename().string());
  EXPECT_EQ(names, (std::vector<std::string>{"build", ".dart_tool", ".gradle"}));
  EXPECT_EQ(found[1].path, base() / "web");
  EXPECT_EQ(found[2].path, base() / "empty");
  ASSERT_EQ(found[2].outputs.size(), 1u);
  EXPECT_EQ(found[2].outputs[0].first.filename(), ".dart_tool");
}

TEST_F(IdleProjectsTest, NestingOverlappingRootsAndUnusableRoots) {
  file("outer/Cargo.toml", 1, 90);
  file("outer/target/lib", 100, 90);
  file("outer/target/hidden/package.json", 1, 90);
  file("outer/target/hidden/node_modules/x", 10, 90);
  file("outer/sub/inner/package.json", 1, 50);
  file("outer/sub/inner/node_modules/x", 40, 50);
  for (const auto* folder : {"outer/target/hidden/node_modules", "outer/target/hidden",
                             "outer/target", "outer/sub/inner/node_modules"}) {
    age(folder, 90);
  }
  age("outer/sub/inner", 50);
  age("outer/sub", 50);
  age("outer", 90);
  const auto found = scan({at("outer"), at(""), "relative/path", "/usr", at("outer/Cargo.toml")});
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].path, base() / "outer");
  EXPECT_EQ(found[1].path, base() / "outer/sub/inner");
  const auto fifty = static_cast<std::uint64_t>(zts::days_ago(50));
  EXPECT_NEAR(static_cast<double>(found[0].lastActivity), static_cast<double>(fifty), 5);

  const auto listed = cleaner::list_project_dirs({at(""), at("outer")});
  EXPECT_EQ(listed, (std::vector<fs::path>{base() / "outer", base() / "outer/sub/inner"}));
}

// The home folder is a root like any other: the scan only reads, enters the user's own
// folders, and offers only outputs the deletion check allows.
TEST_F(IdleProjectsTest, TheHomeFolderIsAProjectRoot) {
  const auto home = fixture_.home();
  const auto project = [&](const std::string& folder) {
    fixture_.file(folder + "/package.json", 1, zts::days_ago(60));
    fixture_.file(folder + "/node_modules/dep/index.js", 10, zts::days_ago(60));
    for (const auto& inner : {folder + "/node_modules/dep", folder + "/node_modules", folder}) {
      zts::set_mtime(home / inner, zts::days_ago(60));
    }
  };
  project("Documents/dev/site");
  project("Desktop/tool");
  project("w/code/app");
  for (const auto* folder : {"Documents/dev", "Documents", "Desktop", "w/code", "w"}) {
    zts::set_mtime(home / folder, zts::days_ago(60));
  }
  std::vector<fs::path> paths;
  for (const auto& found : scan({home.string()})) paths.push_back(found.path);
  std::ranges::sort(paths);
  const std::vector<fs::path> expected{home / "Desktop/tool", home / "Documents/dev/site",
                                       home / "w/code/app"};
  EXPECT_EQ(paths, expected);
  EXPECT_EQ(cleaner::list_project_dirs({home.string() + "/"}), expected);
  EXPECT_TRUE(scan({home.parent_path().string()}).empty());  // it holds the home folder
}

// The bridge operation: progress records while it walks, then the idle projects.
TEST_F(IdleProjectsTest, TheBridgeOperationStreamsProgressAndListsTheIdleProject) {
  zts::catch_posted_messages();
  file("code/crab/Cargo.toml", 10, 40);
  file("code/crab/target/a", 300, 40);
  file("code/crab/target/b", 200, 40);
  age("code/crab/target", 40);
  age("code/crab", 40);
  operations::scan_projects({at("code"), "not-absolute"}, 30, 0, bridge::ProgressSink::open(77));
  const auto records = zts::posted_records<operations::ProjectScanProgressData>();
  ASSERT_GE(records.size(), 2u);
  EXPECT_FALSE(records.front().projects);
  EXPECT_FALSE(records.front().currentPath.empty());
  const auto& last = records.back();
  EXPECT_EQ(last.currentPath, "");
  EXPECT_GE(last.entriesRead, 1u);
  ASSERT_TRUE(last.projects);
  ASSERT_EQ(last.projects->size(), 1u);
  const auto& project = last.projects->front();
  EXPECT_EQ(project.path, at("code/crab"));
  EXPECT_EQ(project.kinds, std::vector<std::string>{"rust"});
  ASSERT_EQ(project.outputs.size(), 1u);
  EXPECT_EQ(project.outputs[0].path, at("code/crab/target"));
  EXPECT_EQ(project.reclaimableBytes, 500u);
}

TEST_F(IdleProjectsTest, TheCleanOperationEndsWithTheResultRecord) {
  zts::catch_posted_messages();
  const auto doomed = file("doomed", 42, 1);
  operations::clean_junk_files({doomed.string(), "/usr/share", at("missing")}, false, 0,
                               bridge::ProgressSink::open(78));
  const auto records = zts::posted_records<operations::CleanProgressData>();
  // A slow run may send a progress record for a later item as well.
  ASSERT_GE(records.size(), 2u);
  EXPECT_EQ(records[0].currentPath, doomed.string());
  EXPECT_EQ(records[0].itemsDone, 0u);
  const auto& last = records.back();
  EXPECT_EQ(last.bytesFreed, 42u);
  EXPECT_EQ(last.itemsDone, 3u);
  ASSERT_TRUE(last.result);
  EXPECT_EQ(last.result->removedCount, 1u);
  EXPECT_EQ(last.result->failedCount, 1u);
  EXPECT_EQ(last.result->failures[0], "Blocked: /usr/share (protected system path under /usr)");
  EXPECT_FALSE(last.result->movedToTrash);
  EXPECT_FALSE(fs::exists(doomed));
}

}  // namespace
