#include <gtest/gtest.h>

#include "cleaner/toolchains.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

namespace fs = std::filesystem;
using testing::days_ago;
using Texts = std::vector<std::string>;

class Toolchains : public ::testing::Test {
 protected:
  testing::ScanFixture f;
  CommandLines processes;
  std::vector<std::string> roots;
  int processReads = 0;

  ToolchainScanContext context() {
    return ToolchainScanContext{file_time_now(),
                                user_folders(f.home()),
                                f.environment().env,
                                [this] {
                                  ++processReads;
                                  return processes;
                                },
                                roots,
                                HostPlatform::MacOS};
  }
  std::vector<JunkItem> scan() { return scan_toolchains(context()); }
  void text(const std::string& relative, const std::string& content) {
    f.temp().write("home/" + relative, content);
  }
  void version(const std::string& relative, std::size_t bytes = 10) {
    f.file(relative + "/bin/tool", bytes, days_ago(1));
  }
};

TEST_F(Toolchains, RustupListsInactiveToolchainsWithTheirUninstallCommand) {
  version(".rustup/toolchains/stable-aarch64-apple-darwin");
  version(".rustup/toolchains/1.75.0-aarch64-apple-darwin", 30);
  EXPECT_TRUE(scan().empty());  // no settings file
  text(".rustup/settings.toml", "default_toolchain = \"stable\"\n");
  const auto items = scan();
  ASSERT_EQ(testing::label_texts(items), (Texts{"oldToolchain|Rust|1.75.0-aarch64-apple-darwin"}));
  EXPECT_EQ(items[0].size, 30u);
  EXPECT_EQ(items[0].risk, kRiskModerate);
  ASSERT_TRUE(items[0].toolCommand);
  EXPECT_EQ(items[0].toolCommand->tool, "rustup");
  EXPECT_EQ(items[0].toolCommand->action, "toolchain uninstall");
  EXPECT_EQ(items[0].toolCommand->targets, (Texts{"1.75.0-aarch64-apple-darwin"}));
  EXPECT_EQ(items[0].toolCommand->expectedBytes, 30u);

  text(".rustup/settings.toml",
       "default_toolchain = \"stable\"\ndefault_host_triple = \"x86_64-apple-darwin\"\n");
  EXPECT_EQ(testing::label_texts(scan()),
            (Texts{"otherPlatformToolchain|Rust|1.75.0-aarch64-apple-darwin"}));
}

TEST_F(Toolchains, RustupKeepsOverridesPinsLinksAndBadNamesAndNeedsAnActiveFolder) {
  text(".rustup/settings.toml",
       "default_toolchain = \"stable\"\n[overrides]\n\"/p\" = \"1.70.0\"\n");
  version(".rustup/toolchains/stable-aarch64-apple-darwin");
  version(".rustup/toolchains/1.70.0-aarch64-apple-darwin");
  version(".rustup/toolchains/1.75.0-aarch64-apple-darwin");
  version(".rustup/toolchains/-weird");
  version("linked-toolchain");
  fs::create_directory_symlink(f.home() / "linked-toolchain",
                               f.home() / ".rustup/toolchains/linked");
  text("code/app/rust-toolchain.toml", "[toolchain]\nchannel = \"1.75.0\"\n");
  EXPECT_EQ(testing::label_texts(scan()), (Texts{"oldToolchain|Rust|1.75.0-aarch64-apple-darwin"}));
  roots = {(f.home() / "code").string()};
  EXPECT_TRUE(scan().empty());  // pinned: never listed, not even with a pinned label

  text(".rustup/settings.toml", "default_toolchain = \"beta\"\n");
  EXPECT_TRUE(scan().empty());
}

// A toolchain's folder name is rustup's argument: a name that no text gives exactly (not
// UTF-8) is never offered for the tool, nor is one whose escaped text differs from it (a
// backslash), so the byte FF and a literal "\xff" never stand for each other.
TEST_F(Toolchains, RustupOffersOnlyNamesThatATextGivesExactly) {
  text(".rustup/settings.toml", "default_toolchain = \"stable\"\n");
  version(".rustup/toolchains/stable-aarch64-apple-darwin");
  version(".rustup/toolchains/1.75.0\xff-aarch64-apple-darwin");
  version(".rustup/toolchains/1.75.0\\xff-aarch64-apple-darwin");
  version(".rustup/toolchains/1.76.0-aarch64-apple-darwin");
  const auto items = scan();
  ASSERT_EQ(items.size(), 1u);
  ASSERT_TRUE(items[0].toolCommand);
  EXPECT_EQ(items[0].toolCommand->targets, (Texts{"1.76.0-aarch64-apple-darwin"}));
}

TEST_F(Toolchains, RelativeOrRefusedVariablesFallBackToTheDefaultFolder) {
  text(".rustup/settings.toml", "default_toolchain = \"stable\"\n");
  version(".rustup/toolchains/stable-x86_64-unknown-linux-gnu");
  version(".rustup/toolchains/nightly-x86_64-unknown-linux-gnu");
  text("elsewhere/settings.toml", "default_toolchain = \"nightly\"\n");
  version("elsewhere/toolchains/nightly-x86_64-unknown-linux-gnu");
  version("elsewhere/toolchains/stable-x86_64-unknown-linux-gnu");
  f.setVariable("RUSTUP_HOME", "elsewhere");
  EXPECT_EQ(testing::label_texts(scan()),
            (Texts{"oldToolchain|Rust|nightly-x86_64-unknown-linux-gnu"}));
  f.setVariable("RUSTUP_HOME", (f.home() / "elsewhere").string());
  EXPECT_EQ(testing::label_texts(scan()),
            (Texts{"oldToolchain|Rust|stable-x86_64-unknown-linux-gnu"}));
  f.setVariable("RUSTUP_HOME", "/");  // a protected folder is never taken
  EXPECT_EQ(testing::label_texts(scan()),
            (Texts{"oldToolchain|Rust|nightly-x86_64-unknown-linux-gnu"}));
}

TEST_F(Toolchains, NvmFollowsTheDefaultAliasAndNamesPinningProjects) {
  version(".nvm/versions/node/v18.19.0");
  version(".nvm/versions/node/v20.11.0");
  text(".nvm/alias/default", "lts/*\n");
  text(".nvm/alias/lts/*", "lts/iron\n");
  text(".nvm/alias/lts/iron", "v20.11.0\n");
  EXPECT_EQ(testing::label_texts(scan()), (Texts{"oldToolchain|Node.js|v18.19.0"}));
  text("code/app/.nvmrc", "18\n");
  text("code/api/.nvmrc", "v18.19.0\n");
  text("code/more/api/.nvmrc", "18.19\n");
  text("code/web/.nvmrc", "20\n");
  roots = {(f.home() / "code").string()};
  EXPECT_EQ(testing::label_texts(scan()), (Texts{"oldToolchainPinned|Node.js|v18.19.0|api, app"}));
}

TEST_F(Toolchains, NvmNewestMatchIsTheDefaultAndUnresolvedDefaultsListNothing) {
  version(".nvm/versions/node/v18.17.0");
  version(".nvm/versions/node/v18.19.1");
  text(".nvm/alias/default", "18\n");
  EXPECT_EQ(testing::label_texts(scan()), (Texts{"oldToolchain|Node.js|v18.17.0"}));
  text(".nvm/alias/default", "system\n");
  EXPECT_TRUE(scan().empty());
  text(".nvm/alias/default", "22\n");
  EXPECT_TRUE(scan().empty());
}

TEST_F(Toolchains, PyenvKeepsGlobalVersionsAndVersionsWithEnvironments) {
  version(".pyenv/versions/3.11.4");
  version(".pyenv/versions/3.11.8");
  version(".pyenv/versions/3.12.1");
  version(".pyenv/versions/3.10.0");
  f.folder(".pyenv/versions/3.10.0/envs/tools");
  EXPECT_TRUE(scan().empty());  // no global version file
  text(".pyenv/version", "3.11\n");
  EXPECT_EQ(testing::label_texts(scan()), (Texts{"oldToolchain|Python|3.12.1"}));
  text(".pyenv/version", "system\n");
  EXPECT_TRUE(scan().empty());
  text(".pyenv/version", "3.11.8\n");
  text("code/app/.python-version", "3.12\n");
  roots = {(f.home() / "code").string()};
  EXPECT_EQ(testing::label_texts(scan()),
            (Texts{"oldToolchain|Python|3.11.4", "oldToolchainPinned|Python|3.12.1|app"}));
}

TEST_F(Toolchains, FvmNeedsAnInstalledDefaultLink) {
  version("fvm/versions/3.16.0");
  fs::create_directory_symlink("/elsewhere/versions/3.19.0", f.home() / "fvm/default");
  EXPECT_TRUE(scan().empty());
  version("fvm/versions/3.19.0");
  version("fvm/versions/3.13.0");
  f.folder("fvm/versions/3.10.0");  // empty: no item
  text("code/app/.fvmrc", R"({"flutter":"3.16.0"})");
  roots = {(f.home() / "code").string()};
  EXPECT_EQ(testing::label_texts(scan()),
            (Texts{"oldToolchain|Flutter|3.13.0", "oldToolchainPinned|Flutter|3.16.0|app"}));
}

TEST_F(Toolchains, WithoutGradleFoldersTheProcessTableIsNotRead) {
  f.file(".gradle/caches/8.5/x", 1, days_ago(1));
  EXPECT_TRUE(scan().empty());
  EXPECT_EQ(processReads, 0);
}

class GradleAndJetBrains : public Toolchains {};

TEST_F(GradleAndJetBrains, DistributionsIdleForThirtyDays) {
  f.file(".gradle/wrapper/dists/gradle-8.5-bin/abc/gradle.zip", 100, days_ago(40));
  f.file(".gradle/wrapper/dists/gradle-8.6-all/abc/gradle.zip", 100, days_ago(29));
  f.file(".gradle/wrapper/dists/gradle-8.5-src/abc/gradle.zip", 100, days_ago(40));
  f.file(".gradle/wrapper/dists/gradle-8.5/abc/gradle.zip", 100, days_ago(40));
  auto items = scan();
  ASSERT_EQ(testing::label_texts(items), (Texts{"gradleDistribution|gradle-8.5-bin"}));
  EXPECT_EQ(items[0].risk, kRiskSafe);
  EXPECT_EQ(processReads, 1);

  const auto touched = f.file(".gradle/caches/8.5/transforms/x", 1, days_ago(1));
  testing::set_mtime(touched.parent_path(), days_ago(1));
  EXPECT_TRUE(scan().empty());
}

TEST_F(GradleAndJetBrains, TheThirtyDayBoundaryIsStrict) {
  const FileTime now{file_time_now().seconds, 0};
  auto ctx = context();
  ctx.now = now;
  const auto file =
      f.file(".gradle/wrapper/dists/gradle-8.5-bin/x/g.zip", 1, now.seconds - kGradleIdleSeconds);
  EXPECT_TRUE(scan_gradle_leftovers(ctx).empty());
  testing::set_mtime(file, now.seconds - kGradleIdleSeconds - 1);
  EXPECT_EQ(scan_gradle_leftovers(ctx).size(), 1u);
}

TEST_F(GradleAndJetBrains, RunningDaemonsKeepTheirDistributionAndLogs) {
  f.file(".gradle/wrapper/dists/gradle-8.5-all/abc/gradle.zip", 100, days_ago(40));
  f.file(".gradle/daemon/8.5/daemon-1.out.log", 5, days_ago(40));
  f.file(".gradle/daemon/8.4/daemon-456.out.log", 7, days_ago(3));
  const auto twoDaysAgo = days_ago(2);  // read once: a slow run may cross a second
  f.file(".gradle/daemon/8.4/daemon-123.out.log", 5, twoDaysAgo);
  f.file(".gradle/daemon/8.4/registry.bin", 50, twoDaysAgo);
  processes = {{"java", "org.gradle.launcher.daemon.bootstrap.GradleDaemon", "8.5"}};
  const auto items = scan();
  ASSERT_EQ(testing::label_texts(items), (Texts{"gradleDaemonLogs|8.4"}));
  EXPECT_EQ(items[0].path, f.home() / ".gradle/daemon/8.4/daemon-123.out.log");
  EXPECT_EQ(items[0].paths,
            (std::vector<fs::path>{f.home() / ".gradle/daemon/8.4/daemon-456.out.log"}));
  EXPECT_EQ(items[0].size, 12u);
  EXPECT_EQ(items[0].modified, static_cast<std::uint64_t>(twoDaysAgo));
}

TEST_F(GradleAndJetBrains, SupersededJetBrainsVersionsNameTheNewest) {
  const std::string base = "Library/Application Support/JetBrains/";
  f.file(base + "IntelliJIdea2023.1/options/a.xml", 10, days_ago(100));
  f.file(base + "IntelliJIdea2023.3/options/a.xml", 20, days_ago(50));
  f.file(base + "IntelliJIdea2024.1/options/a.xml", 30, days_ago(1));
  f.file(base + "PyCharmCE2024.1/options/a.xml", 30, days_ago(1));
  f.folder(base + "PyCharmCE2023.1");  // empty: no item
  f.file(base + "consentOptions/accepted", 1, days_ago(1));
  const auto items = scan();
  EXPECT_EQ(testing::label_texts(items),
            (Texts{"jetbrainsOldVersion|IntelliJIdea2023.1|IntelliJIdea2024.1",
                   "jetbrainsOldVersion|IntelliJIdea2023.3|IntelliJIdea2024.1"}));
  EXPECT_EQ(items[1].risk, kRiskModerate);
}

TEST_F(GradleAndJetBrains, LinuxJetBrainsFoldersTakeTheirDataFolderAlong) {
  f.file(".config/JetBrains/GoLand2023.3/a", 10, days_ago(10));
  f.file(".config/JetBrains/GoLand2024.1/a", 10, days_ago(1));
  const auto fiveDaysAgo = days_ago(5);  // read once: a slow run may cross a second
  f.file(".local/share/JetBrains/GoLand2023.3/plugins/p", 5, fiveDaysAgo);
  auto ctx = context();
  ctx.platform = HostPlatform::Linux;
  const auto items = scan_jetbrains_old_versions(ctx);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].size, 15u);
  EXPECT_EQ(items[0].modified, static_cast<std::uint64_t>(fiveDaysAgo));
  EXPECT_EQ(items[0].paths,
            (std::vector<fs::path>{f.home() / ".local/share/JetBrains/GoLand2023.3"}));
}

}  // namespace
}  // namespace zt::cleaner
