#include <gtest/gtest.h>

#include "cleaner/toolchains.h"
#include "support/temp_dir.h"

namespace zt::cleaner {
namespace {

using Key = std::vector<std::uint64_t>;

TEST(RustupSettings, TopLevelDefaultsAndOverrideValues) {
  const auto settings = read_rustup_settings(
      "version = \"12\"\r\n"
      "default_toolchain = \"nightly\"\n"
      "default_toolchain = 'stable'\n"
      "default_host_triple = \"aarch64-apple-darwin\" # host\n"
      "[overrides]\n"
      "\"/Users/me/project\" = \"1.70.0-aarch64-apple-darwin\"\n"
      "\"/Users/me/empty\" = \"\"\n"
      "[other]\n"
      "default_toolchain = \"beta\"\n"
      "[]\n"
      "default_host_triple = x86_64-apple-darwin\n");
  EXPECT_EQ(settings.defaultToolchain, "stable");
  EXPECT_EQ(settings.defaultHost, "x86_64-apple-darwin");
  EXPECT_EQ(settings.overrides, (std::vector<std::string>{"1.70.0-aarch64-apple-darwin"}));
  EXPECT_EQ(read_rustup_settings("[overrides]\nx = y\n"), (RustupSettings{{}, {}, {"y"}}));
}

TEST(RustupSettings, ToolchainHostNames) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
      {"stable-aarch64-apple-darwin", "aarch64-apple-darwin"},
      {"nightly-2024-05-01-x86_64-apple-darwin", "x86_64-apple-darwin"},
      {"1.78.0-beta.2-aarch64-apple-darwin", "aarch64-apple-darwin"},
      {"1.75.0-aarch64-apple-darwin", "aarch64-apple-darwin"},
      {"stable", std::nullopt},
      {"nightly-2024-05-01", std::nullopt},
      {"nightly-2024-05-01x", std::nullopt},
      {"custom-toolchain", std::nullopt},
      {"1..0-x", std::nullopt},
      {"1.78.0-beta", std::nullopt},
      {"stable-", std::nullopt},
  };
  for (const auto& [name, host] : cases) EXPECT_EQ(toolchain_host(name), host) << name;
}

TEST(VersionOrder, KeysComparisonAndNewest) {
  EXPECT_EQ(toolchain_version_key("v18.17.1"), (Key{18, 17, 1}));
  EXPECT_EQ(toolchain_version_key("3.12.0rc1"), (Key{3, 12, 0}));
  EXPECT_EQ(toolchain_version_key("lts"), (Key{0}));
  EXPECT_EQ(toolchain_version_key("+4.99999999999999999999"), (Key{4, 0}));
  EXPECT_LT(toolchain_version_key("1.2"), toolchain_version_key("1.2.0"));
  const std::vector<std::string> names{"v18.2.0", "v18.10.0", "v9.0.0", "v18.10"};
  EXPECT_EQ(newest_version(names, [](const auto&) { return true; }), "v18.10.0");
  EXPECT_EQ(newest_version({"1.0", "v1.0"}, [](const auto&) { return true; }), "v1.0");
  EXPECT_EQ(newest_version(names, [](const auto&) { return false; }), std::nullopt);
}

TEST(VersionOrder, VersionMatchesWholeGroupsOnly) {
  const std::vector<std::tuple<std::string, std::string, bool>> cases{
      {"3.11", "3.11.4", true},   {"3.11", "3.110", false}, {" v18 ", "v18.19.1", true},
      {"3.11.4", "3.11.4", true}, {"", "3.11", false},      {"system", "3.11", false},
      {"3.11.4", "3.11", false},
  };
  for (const auto& [wanted, version, matches] : cases) {
    EXPECT_EQ(version_matches(wanted, version), matches) << wanted << " / " << version;
  }
}

class NvmAliases : public ::testing::Test {
 protected:
  testing::TempDir temp;
  std::filesystem::path nvm = temp.mkdir("nvm");
  std::vector<std::string> installed{"v18.19.0", "v20.11.0", "v18.17.0"};
  void alias(const std::string& name, const std::string& target) {
    temp.write("nvm/alias/" + name, target + "\n");
  }
};

TEST_F(NvmAliases, ChainsThroughNestedAliasFiles) {
  alias("default", "lts/*");
  alias("lts/*", "lts/iron");
  alias("lts/iron", "v20.11.0");
  EXPECT_EQ(resolve_nvm_alias(nvm, "default", installed), "v20.11.0");
  EXPECT_EQ(resolve_nvm_alias(nvm, "18", installed), "v18.19.0");
  EXPECT_EQ(resolve_nvm_alias(nvm, "node", installed), "v20.11.0");
  EXPECT_EQ(resolve_nvm_alias(nvm, "system", installed), std::nullopt);
  EXPECT_EQ(resolve_nvm_alias(nvm, "  ", installed), std::nullopt);
}

TEST_F(NvmAliases, LoopsAndLongChainsEndInNothing) {
  alias("a", "b");
  alias("b", "a");
  EXPECT_EQ(resolve_nvm_alias(nvm, "a", installed), std::nullopt);
  // Nine alias files may be followed; a tenth is one too many.
  for (int i = 1; i <= 9; ++i)
    alias("c" + std::to_string(i), i == 9 ? "20" : "c" + std::to_string(i + 1));
  EXPECT_EQ(resolve_nvm_alias(nvm, "c1", installed), "v20.11.0");
  alias("d0", "c1");
  EXPECT_EQ(resolve_nvm_alias(nvm, "d0", installed), std::nullopt);
}

TEST_F(NvmAliases, AliasesCannotLeaveTheAliasFolder) {
  temp.write("outside", "v18.17.0\n");
  alias("up", "../../outside");
  EXPECT_EQ(resolve_nvm_alias(nvm, "../../outside", installed), std::nullopt);
  EXPECT_EQ(resolve_nvm_alias(nvm, "up", installed), std::nullopt);
  EXPECT_EQ(resolve_nvm_alias(nvm, (temp.path() / "outside").string(), installed), std::nullopt);
  // Repeated separators are joined segment by segment.
  alias("lts/iron", "v18.17.0");
  EXPECT_EQ(resolve_nvm_alias(nvm, "lts//iron", installed), "v18.17.0");
}

TEST(JetBrainsNames, ProductAndVersionSplit) {
  EXPECT_EQ(split_alpha_prefix("IntelliJIdea2024.1"), (ProductVersion{"IntelliJIdea", "2024.1"}));
  EXPECT_EQ(split_alpha_prefix("PyCharm2023.3.2"), (ProductVersion{"PyCharm", "2023.3.2"}));
  for (const auto* name :
       {"options", "2024.1", "WebStorm2024.", "consentOptions", "Rider2024..1", "GoLand2024.1-x"}) {
    EXPECT_EQ(split_alpha_prefix(name), std::nullopt) << name;
  }
}

TEST(GradleDaemons, VersionAfterTheDaemonClass) {
  const CommandLines lines{
      {"java", "-cp", "x", "org.gradle.launcher.daemon.bootstrap.GradleDaemon", "8.5"},
      {"java", "org.gradle.launcher.daemon.bootstrap.GradleDaemon"},
      {"java", ".GradleDaemon", "1"},
      {"GradleDaemon", "7.0"},
  };
  EXPECT_EQ(running_gradle_versions(lines), (std::vector<std::string>{"8.5", "1"}));
}

}  // namespace
}  // namespace zt::cleaner
