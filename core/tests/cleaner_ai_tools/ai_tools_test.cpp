#include "cleaner/ai_tools.h"

#include <gtest/gtest.h>

#include "cleaner/category_scanners.h"
#include "cleaner/scanner_helpers.h"
#include "support/scan_fixture.h"

namespace {

namespace zts = zt::testing;
namespace fs = std::filesystem;
using namespace zt::cleaner;

TEST(ClaudeProjectNames, AreShownRelativeToTheHomeFolder) {
  const auto home = encode_claude_path("/Users/ann");
  EXPECT_EQ(home, "-Users-ann");
  EXPECT_EQ(claude_project_display_name("-Users-ann", home), "~");
  EXPECT_EQ(claude_project_display_name("-Users-ann-code-app", home), "code-app");
  for (const auto* unchanged : {"-Users-ann-", "-Users-annex", "-Volumes-data-x"}) {
    EXPECT_EQ(claude_project_display_name(unchanged, home), unchanged);
  }
}

TEST(ClaudeRetention, OnlyNonNegativeIntegersCount) {
  zts::TempDir dir;
  const std::vector<std::pair<std::string, std::uint64_t>> cases{
      {R"({"cleanupPeriodDays":14})", 14},
      {R"({"cleanupPeriodDays":0})", 0},
      {R"({"cleanupPeriodDays":-1})", 30},
      {R"({"cleanupPeriodDays":7.5})", 30},
      {R"({"cleanupPeriodDays":"14"})", 30},
      {R"({})", 30},
      {"not json", 30},
      {"[1]", 30}};
  for (const auto& [text, days] : cases) {
    EXPECT_EQ(claude_session_retention_days(dir.write("settings.json", text)), days) << text;
  }
  EXPECT_EQ(claude_session_retention_days(dir.path() / "missing.json"), 30u);
}

TEST(DigitNames, KeepExactlyThatManyAsciiDigits) {
  const std::vector<fs::path> paths{"/s/2025", "/s/202", "/s/20251", "/s/2O25", "/s/\u0661\u0662"};
  EXPECT_EQ(keep_digit_names(paths, 4), std::vector<fs::path>{"/s/2025"});
}

class AiToolsTest : public ::testing::Test {
 protected:
  void old(std::string_view relative, std::size_t bytes = 10) {
    fixture_.file(relative, bytes, zts::days_ago(5));
  }
  std::vector<std::pair<std::string, zt::coded_text::CodedText>> scan() {
    ScanOptions options;
    options.minimumAge = std::chrono::hours(24);
    const auto findings = zts::run_family(scan_ai_tools, fixture_.environment(), options);
    std::vector<std::pair<std::string, zt::coded_text::CodedText>> found;
    const auto relative = zts::relative_paths(findings.items, fixture_.home());
    for (std::size_t i = 0; i < relative.size(); ++i) {
      found.emplace_back(relative[i], findings.items[i].label);
    }
    return found;
  }

  zts::ScanFixture fixture_;
};

TEST_F(AiToolsTest, SessionsLogsAndCachesOfTheAssistants) {
  fixture_.environment().platform = HostPlatform::Linux;
  old(".claude/debug/log.txt");
  fixture_.file(".claude/debug/new.txt", 10, zts::days_ago(0.01));
  old(".claude/settings.json");
  fixture_.temp().write("home/.claude/settings.json", R"({"cleanupPeriodDays":14})");
  const auto project = encode_claude_path(fixture_.home().string()) + "-code-app";
  old(".claude/projects/" + project + "/a.jsonl");
  old(".claude/projects/" + project + "/B.JSONL");
  old(".claude/projects/" + project + "/notes.txt");
  old(".claude/projects/" + project + "/0a1b2c3d-0000-4000-8000-00000000000F/x");
  old(".claude/projects/" + project + "/0a1b2c3d-0000-4000-8000-00000000000g/x");
  old(".cache/claude-cli-nodejs/mcp.log");
  old(".codex/sessions/2025/01/05/rollout.JSONL");
  old(".codex/sessions/2025/01/05/rollout.json");
  old(".codex/sessions/2025/1/05/skipped.jsonl");
  old(".gemini/tmp/" + std::string(64, 'a') + "/chats/c.json");
  old(".gemini/tmp/short/chats/d.json");
  old(".gemini/tmp/short/chats/inner/e.json");
  const auto found = scan();
  const std::vector<std::pair<std::string, zt::coded_text::CodedText>> expected{
      {".claude/debug/log.txt", label("aiDebugLogs", {"Claude Code"})},
      {".cache/claude-cli-nodejs/mcp.log", label("aiMcpLogs", {"Claude Code"})},
      {".claude/projects/" + project + "/0a1b2c3d-0000-4000-8000-00000000000F",
       label("claudeSessions", {"code-app", "14"})},
      {".claude/projects/" + project + "/B.JSONL", label("claudeSessions", {"code-app", "14"})},
      {".claude/projects/" + project + "/a.jsonl", label("claudeSessions", {"code-app", "14"})},
      {".codex/sessions/2025/01/05/rollout.JSONL", label("aiSessions", {"Codex CLI", "2025-01"})},
      {".gemini/tmp/" + std::string(64, 'a') + "/chats/c.json",
       label("aiSessions", {"Gemini CLI", "aaaaaaaa"})},
      {".gemini/tmp/short/chats/d.json", label("aiSessions", {"Gemini CLI", "short"})},
  };
  EXPECT_EQ(found, expected);
}

TEST_F(AiToolsTest, AConfigFolderFromTheEnvironmentNeedsItsMarkers) {
  old("elsewhere/debug/log.txt");
  old(".claude/debug/home.txt");
  fixture_.setVariable("CLAUDE_CONFIG_DIR", (fixture_.home() / "elsewhere").string());
  auto found = scan();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].first, ".claude/debug/home.txt");
  old("elsewhere/settings.json");
  found = scan();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].first, "elsewhere/debug/log.txt");
  fixture_.setVariable("CLAUDE_CONFIG_DIR", "");
  EXPECT_EQ(scan().at(0).first, ".claude/debug/home.txt");
}

TEST_F(AiToolsTest, CoworkBundlesOnlyWhileTheDesktopApplicationIsClosed) {
  fixture_.environment().platform = HostPlatform::MacOS;
  old("Library/Application Support/Claude/vm_bundles/bundle-1/disk.img");
  std::vector<std::vector<std::string>> running{{"/Applications/Claude.app/Contents/MacOS/Claude"}};
  fixture_.environment().processes = [&] { return running; };
  EXPECT_TRUE(scan().empty());
  running.clear();
  const auto found = scan();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].second, label("coworkVmBundle", {"bundle-1"}));
}

}  // namespace
