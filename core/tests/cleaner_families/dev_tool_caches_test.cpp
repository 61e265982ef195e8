#include "cleaner/dev_tool_caches.h"

#include <gtest/gtest.h>

#include <fstream>

#include "cleaner/category_scanners.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

namespace fs = std::filesystem;
using testing::days_ago;
using testing::relative_paths;
using testing::run_family;
using Paths = std::vector<std::string>;

std::vector<std::string> labels(const std::vector<JunkItem>& items) {
  std::vector<std::string> out;
  for (const auto& item : items) {
    out.push_back(std::string(item.label.code) +
                  (item.label.args.empty() ? "" : ":" + item.label.args[0]));
  }
  return out;
}

class DevToolCaches : public ::testing::Test {
 protected:
  DevToolCaches() { f.environment().platform = HostPlatform::MacOS; }
  testing::ScanFixture f;
  std::vector<JunkItem> table() {
    return scan_tool_caches(user_folders(f.home()), f.environment());
  }
};

TEST_F(DevToolCaches, TableRowsAreFoundAtTheirDefaultPathsInTableOrder) {
  f.file(".npm/_cacache/index", 10, days_ago(0));
  f.file("Library/Developer/Xcode/DerivedData/App-abc/Build", 20, days_ago(0));
  f.file(".m2/repository/x.jar", 30, days_ago(0));
  f.folder("Library/Caches/Homebrew");  // empty: no item
  f.file(".cache/puppeteer/chrome", 40, days_ago(0));
  const auto items = table();
  EXPECT_EQ(labels(items), (Paths{"xcodeDerivedData", "toolCache:npm", "mavenRepositoryCache",
                                  "testBrowsers:Puppeteer"}));
  EXPECT_EQ(items.back().risk, 1);
  EXPECT_EQ(items[1].size, 10u);
}

TEST_F(DevToolCaches, VariablesCountOnlyWhenAbsoluteAndAllowedByTheDeletionCheck) {
  f.file("custom-npm/_cacache/i", 10, days_ago(0));
  f.file(".npm/_cacache/default", 7, days_ago(0));
  f.setVariable("npm_config_cache", (f.home() / "custom-npm").string());
  EXPECT_EQ(relative_paths(table(), f.home()), (Paths{"custom-npm/_cacache"}));
  f.setVariable("npm_config_cache", "custom-npm");
  EXPECT_EQ(relative_paths(table(), f.home()), (Paths{".npm/_cacache"}));
  // A variable naming the home folder or a data folder never turns it into a cache.
  f.file("Library/Caches/Homebrew/bottle", 5, days_ago(0));
  f.setVariable("HOMEBREW_CACHE", f.home().string());
  f.setVariable("PIP_CACHE_DIR", (f.home() / "Library/Caches").string());
  EXPECT_EQ(relative_paths(table(), f.home()), (Paths{"Library/Caches/Homebrew", ".npm/_cacache"}));
}

// A variable naming one of the user's base folders never offers that folder whole.
TEST_F(DevToolCaches, AVariableNamingABaseFolderFallsBackToTheToolsOwnFolder) {
  f.file(".cache/uv/wheels/a", 10, days_ago(0));
  f.file(".cache/other/b", 20, days_ago(0));
  f.setVariable("XDG_CACHE_HOME", (f.home() / "xdg-cache").string());
  f.file("xdg-cache/c", 30, days_ago(0));
  for (const auto& named : {f.home() / ".cache", f.home() / ".cache/", f.home() / "xdg-cache",
                            f.home() / ".local", f.home() / "Downloads"}) {
    f.setVariable("UV_CACHE_DIR", named.string());
    EXPECT_EQ(relative_paths(table(), f.home()), (Paths{".cache/uv"})) << named;
  }
}

TEST_F(DevToolCaches, CargoHomeFeedsThreeRowsWithTheirOwnSubPaths) {
  f.file("cargo/registry/cache/a.crate", 1, days_ago(0));
  f.file("cargo/registry/src/a/lib.rs", 2, days_ago(0));
  f.file("cargo/git/checkouts/b/x", 3, days_ago(0));
  f.setVariable("CARGO_HOME", (f.home() / "cargo").string());
  EXPECT_EQ(labels(table()),
            (Paths{"cargoRegistryCache", "cargoRegistrySources", "cargoGitCheckouts"}));
}

TEST_F(DevToolCaches, ALocationTakenByAnEarlierRowIsListedOnce) {
  f.file(".yarn/berry/cache/pkg.zip", 10, days_ago(0));
  f.setVariable("YARN_CACHE_FOLDER", (f.home() / ".yarn/berry/cache/").string());
  EXPECT_EQ(labels(table()), (Paths{"toolCache:Yarn"}));
}

TEST_F(DevToolCaches, ExcludedChildrenSplitTheItemIntoItsOtherChildren) {
  f.file("Library/Caches/deno/location_data/x", 100, days_ago(0));
  f.file("Library/Caches/deno/npm/a", 10, days_ago(0));
  f.file("Library/Caches/deno/gen/b", 20, days_ago(0));
  f.file("Library/Caches/pypoetry/cache/c", 5, days_ago(0));
  const auto items = table();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(fs::relative(items[0].path, f.home()), "Library/Caches/deno/gen");
  EXPECT_EQ(items[0].paths, (std::vector<fs::path>{f.home() / "Library/Caches/deno/npm"}));
  EXPECT_EQ(items[0].size, 30u);
  EXPECT_EQ(fs::relative(items[1].path, f.home()),
            "Library/Caches/pypoetry");  // no virtualenvs child
}

TEST_F(DevToolCaches, CondaArchivesAreGroupedPerInstallationOnce) {
  f.file("miniforge3/pkgs/b-1.0.tar.bz2", 10, days_ago(0));
  f.file("miniforge3/pkgs/a-2.0.conda", 20, days_ago(0));
  f.file("miniforge3/pkgs/.conda", 99, days_ago(0));
  f.file("miniforge3/pkgs/unpacked/info/x", 99, days_ago(0));
  f.file("anaconda3/pkgs/unpacked/x", 99, days_ago(0));
  f.setVariable("CONDA_PKGS_DIRS", " " + (f.home() / "miniforge3/pkgs").string() + " ,relative");
  const auto items = table();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].label,
            coded_text::coded_text_from_parts("condaPackageArchives", {"miniforge3"}));
  EXPECT_EQ(items[0].path.filename(), "a-2.0.conda");
  EXPECT_EQ(items[0].paths.size(), 1u);
  EXPECT_EQ(items[0].size, 30u);
}

TEST_F(DevToolCaches, XcodeArchivesTakeNameVersionAndDateFromTheirInfoPlist) {
  const auto archives = f.folder("Library/Developer/Xcode/Archives/2024-01-02");
  f.file("Library/Developer/Xcode/Archives/2024-01-02/B.xcarchive/Products/app", 50, days_ago(1));
  std::ofstream(archives / "B.xcarchive/Info.plist")
      << R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
<key>Name</key><string> Shop </string>
<key>CreationDate</key><date>2024-01-02T10:00:00Z</date>
<key>ApplicationProperties</key><dict><key>CFBundleShortVersionString</key><string> </string>
<key>CFBundleVersion</key><string>42</string></dict></dict></plist>)";
  f.file("Library/Developer/Xcode/Archives/2024-01-02/A.XCARCHIVE/Products/app", 40, days_ago(1));
  f.folder("Library/Developer/Xcode/Archives/2024-01-02/Empty.xcarchive");
  const auto items = table();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].label, coded_text::coded_text_from_parts("xcodeArchiveUnversioned", {"A"}));
  EXPECT_EQ(items[1].label, coded_text::coded_text_from_parts("xcodeArchive", {"Shop", "42"}));
  EXPECT_EQ(items[1].modified, 1704189600u);
  EXPECT_EQ(items[1].risk, 2);
}

TEST_F(DevToolCaches, GoModuleCacheCarriesItsRemovalCommand) {
  f.environment().platform = HostPlatform::Linux;  // the go tool is looked for in /usr/bin
  f.file("go/pkg/mod/cache/x", 100, days_ago(0));
  f.file("gobuild/y", 9, days_ago(0));
  f.file("root/usr/bin/go", 1, days_ago(0));
  fs::permissions(f.home() / "root/usr/bin/go", fs::perms::owner_all);
  f.environment().systemRoot = f.home() / "root";
  std::vector<std::string> asked;
  const auto module = (f.home() / "go/pkg/mod").string();
  const auto build = (f.home() / "gobuild").string();
  f.environment().runTool = [&](const fs::path&, const std::vector<std::string>& args,
                                std::chrono::milliseconds) {
    asked = args;
    return WatchdogOutcome{WatchdogOutput{module + "\n" + build + "\n", "", true, 0}};
  };
  const auto items = run_family(scan_dev_tool_caches, f.environment()).items;
  EXPECT_EQ(asked, (Paths{"env", "GOMODCACHE", "GOCACHE"}));
  ASSERT_EQ(labels(items), (Paths{"goModuleCache", "goBuildCache"}));
  ASSERT_TRUE(items[0].toolCommand);
  EXPECT_EQ(*items[0].toolCommand, (ToolCommand{"go", "clean -modcache", {}, module, 100}));
  EXPECT_EQ(items[0].risk, 0);
}

TEST_F(DevToolCaches, WithoutGoTheModuleCacheIsModerateAndTheBuildCacheUnknown) {
  f.file("go/pkg/mod/cache/x", 100, days_ago(0));
  bool ran = false;
  f.environment().runTool = [&](const fs::path&, const std::vector<std::string>&,
                                std::chrono::milliseconds) {
    ran = true;
    return WatchdogOutcome{WatchdogNotFound{}};
  };
  const auto items = run_family(scan_dev_tool_caches, f.environment()).items;
  EXPECT_FALSE(ran);
  ASSERT_EQ(labels(items), (Paths{"goModuleCacheNoCli"}));
  EXPECT_EQ(items[0].risk, 1);
  EXPECT_TRUE(items[0].toolCommand);
}

TEST_F(DevToolCaches, AModuleCacheTheDeletionCheckRefusesIsNotOffered) {
  f.file("Library/Caches/x", 5, days_ago(0));
  f.setVariable("GOPATH", (f.home() / "Library/Caches/../Caches").string());
  f.setVariable("GOMODCACHE", (f.home() / "Library/Caches").string());
  // GOMODCACHE is refused, so GOPATH decides: its pkg/mod does not exist.
  EXPECT_TRUE(run_family(scan_dev_tool_caches, f.environment()).items.empty());
}

TEST(LineReading, OnlyAbsoluteLinesCount) {
  LineReader lines("/a/b \n relative\n\n");
  EXPECT_EQ(next_absolute_line(lines), "/a/b");
  EXPECT_EQ(next_absolute_line(lines), std::nullopt);
  EXPECT_EQ(next_absolute_line(lines), std::nullopt);
  EXPECT_EQ(next_absolute_line(lines), std::nullopt);
  EXPECT_TRUE(is_conda_package_archive("x.CONDA"));
  EXPECT_FALSE(is_conda_package_archive(".conda"));
  EXPECT_FALSE(is_conda_package_archive(".tar.bz2"));
  EXPECT_TRUE(is_conda_package_archive("a.tar.bz2"));
}

}  // namespace
}  // namespace zt::cleaner
