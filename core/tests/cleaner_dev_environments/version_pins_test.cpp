#include "cleaner/version_pins.h"

#include <gtest/gtest.h>

#include "cleaner/project_roots.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

using testing::days_ago;

TEST(SettingTexts, UnquoteTakesTheQuotedPartOrTheTextBeforeAComment) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"( "1.78.0" )", "1.78.0"},
      {"'nightly' # x", "nightly"},
      {"stable # comment", "stable"},
      {R"("unclosed)", "unclosed"},
      {R"("")", ""},
      {"  ", ""},
      {R"("a#b")", "a#b"},
  };
  for (const auto& [input, expected] : cases)
    EXPECT_EQ(unquote_setting_value(input), expected) << input;
}

TEST(SettingTexts, MeaningfulLinesDropCommentsBlanksAndCarriageReturns) {
  EXPECT_EQ(meaningful_lines("# first\r\n  lts/iron  \r\n\n3.12 # note\n"),
            (std::vector<std::string>{"lts/iron", "3.12"}));
  EXPECT_EQ(first_meaningful_line("# only a comment\n"), std::nullopt);
}

TEST(SettingTexts, RustToolchainChannelLineOrPlainForm) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
      {"[toolchain]\nchannel = \"1.78.0\"\n", "1.78.0"},
      {"[toolchain]\nchannel = 1.78.0\n", "1.78.0"},
      {"[toolchain]\nchannel = \"\"\n", std::nullopt},  // no fallback to the plain form
      {"[toolchain]\ncomponents = [\"rustfmt\"]\n", std::nullopt},
      {"stable\n# pinned for CI\n", "stable"},
      {"nightly-2024-05-01", "nightly-2024-05-01"},
      {"[toolchain]\nchannel.extra = x\nchannel = 1.75.0\n", "1.75.0"},
      {"channelx = 1\n", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(rust_toolchain_pin(text), expected) << text;
}

TEST(SettingTexts, FvmrcTakesTheFirstStringMember) {
  EXPECT_EQ(fvmrc_pin(R"({"flutter": " 3.19.0 "})"), "3.19.0");
  EXPECT_EQ(fvmrc_pin(R"({"flutter": 3, "flutterSdkVersion": "3.16.0"})"), "3.16.0");
  EXPECT_EQ(fvmrc_pin(R"({"flutter": ""})"), std::nullopt);
  EXPECT_EQ(fvmrc_pin("not json"), std::nullopt);
  EXPECT_EQ(fvmrc_pin(R"(["3.19.0"])"), std::nullopt);
}

TEST(VersionPins, ProjectsUnderTheRootsGiveTheirPinsInPathOrder) {
  testing::ScanFixture f;
  auto write = [&](const std::string& relative, const std::string& text) {
    f.temp().write("home/" + relative, text);
  };
  write("code/api/.nvmrc", "# node\nlts/iron\n");
  write("code/api/.python-version", "3.12.1\n3.11.8\n");
  write("code/app/rust-toolchain.toml", "[toolchain]\nchannel = \"1.75.0\"\n");
  write("code/app/rust-toolchain", "stable\n");
  write("code/app/.fvmrc", R"({"flutter":"3.19.0"})");
  write("code/.hidden/x/.nvmrc", "18\n");
  write("code/web/node_modules/dep/.nvmrc", "16\n");
  write("code/big/.python-version", std::string(70'000, '3'));
  const auto root = (f.home() / "code").string();
  const auto pins = collect_version_pins({root, root, "relative/code"});
  const std::vector<VersionPin> expected{
      {"lts/iron", PinTool::Nvm, "api"},  {"3.12.1", PinTool::Pyenv, "api"},
      {"3.11.8", PinTool::Pyenv, "api"},  {"1.75.0", PinTool::Rustup, "app"},
      {"stable", PinTool::Rustup, "app"}, {"3.19.0", PinTool::Fvm, "app"},
  };
  EXPECT_EQ(pins, expected);
}

TEST(VersionPins, TheHomeFolderAsRootReachesProjectsInTheUsersOwnFolders) {
  testing::ScanFixture f;
  f.temp().write("home/Documents/api/.nvmrc", "lts/iron\n");
  f.temp().write("home/Desktop/tool/.python-version", "3.12.1\n");
  f.temp().write("home/.config/tool/.nvmrc", "16\n");
  const std::vector<VersionPin> expected{{"3.12.1", PinTool::Pyenv, "tool"},
                                         {"lts/iron", PinTool::Nvm, "api"}};
  EXPECT_EQ(collect_version_pins({f.home().string()}), expected);
}

TEST(ProjectRoots, StoreReplacesTheWholeListAndKeepsDuplicates) {
  store_project_roots({"/a", "/a"});
  EXPECT_EQ(project_roots(), (std::vector<std::string>{"/a", "/a"}));
  store_project_roots({});
  EXPECT_TRUE(project_roots().empty());
}

}  // namespace
}  // namespace zt::cleaner
