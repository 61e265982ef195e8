#include "apps/startup_switch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "apps/app_roots.h"
#include "apps/startup_items.h"
#include "apps_test_support.h"
#include "engines/apps_engine.h"
#include "support/fake_command_runner.h"
#include "support/fake_environment.h"

namespace {

using namespace zt::apps;
namespace zts = zt::testing;
namespace command = zt::command;
using zts::apps_fixture;

class StartupSwitchTest : public ::testing::Test {
 protected:
  StartupSwitchTest() : home_(dir_.mkdir("home").string()), runnerGuard_(runner_) {
    roots_.systemLaunchAgents = dir_.mkdir("Library/LaunchAgents");
    roots_.systemLaunchDaemons = dir_.mkdir("Library/LaunchDaemons");
    roots_.launchdDisabledFolder = dir_.mkdir("var/db/launchd");
    roots_.systemDaemonOwner = ::getuid();
    rootsGuard_.emplace(roots_);
    runner_.answer("id -u", "501\n");
  }

  std::vector<std::string> calls() const {
    std::vector<std::string> lines;
    for (const auto& call : runner_.calls) lines.push_back(zts::FakeCommandRunner::key(call));
    return lines;
  }

  std::string daemon(const std::string& fixture = "com.example.daemon.plist") {
    return dir_.write("Library/LaunchDaemons/" + fixture, apps_fixture("launchd/" + fixture))
        .string();
  }

  void listNow() {
    list_launchd_startup_items();
    runner_.calls.clear();
  }

  zts::TempDir dir_;
  zts::ScopedHome home_;
  zts::FakeCommandRunner runner_;
  command::ScopedCommandRunner runnerGuard_;
  AppRoots roots_;
  std::optional<ScopedAppRoots> rootsGuard_;
};

TEST_F(StartupSwitchTest, LoginItemsAreMadeWithTheirPathAndDeletedByName) {
  const std::string make =
      "osascript -e tell application \"System Events\" to make login item at end with properties "
      "{path:\"/Applications/Foo.app\", hidden:false}";
  const std::string remove =
      "osascript -e tell application \"System Events\" to delete login item \"Foo\"";
  runner_.answer(make, "");
  runner_.answer(remove, "");
  EXPECT_TRUE(switch_launchd_startup_item("/Applications/Foo.app", true));
  EXPECT_TRUE(switch_launchd_startup_item("/Applications/Foo.app", false));
  EXPECT_EQ(calls(), (std::vector<std::string>{make, remove}));

  runner_.answer(remove, "", 1 << 8);
  EXPECT_FALSE(switch_launchd_startup_item("/Applications/Foo.app", false));
}

TEST_F(StartupSwitchTest, UnsafeLoginItemPathsRunNothing) {
  for (const auto* path : {"/Applications/It's.app", "/Applications/$HOME.app", "/A;reboot.app",
                           "relative/Foo.app", "", "/Applications/Foo.PLIST\"", "/a|b.app"}) {
    EXPECT_FALSE(switch_launchd_startup_item(path, true)) << path;
    EXPECT_FALSE(switch_launchd_startup_item(path, false)) << path;
  }
  EXPECT_FALSE(switch_launchd_startup_item("/", false));  // no name to delete
  EXPECT_TRUE(calls().empty());
}

TEST_F(StartupSwitchTest, UpperCasePlistIsALoginItem) {
  switch_launchd_startup_item("/Users/me/Library/LaunchAgents/agent.PLIST", false);
  EXPECT_EQ(calls(), (std::vector<std::string>{
                         "osascript -e tell application \"System Events\" to delete login item "
                         "\"agent\""}));
}

TEST_F(StartupSwitchTest, UserAgentsFallBackToTheOlderCommandWhenTheSwitchFails) {
  const auto plist = dir_.write("home/Library/LaunchAgents/k.plist",
                                apps_fixture("launchd/com.google.keystone.agent.plist"))
                         .string();
  runner_.answer("launchctl disable gui/501/com.google.keystone.agent", "", 1 << 8);
  runner_.answer("launchctl unload -w " + plist, "");
  EXPECT_TRUE(switch_launchd_startup_item(plist, false));
  EXPECT_EQ(calls(), (std::vector<std::string>{
                         "id -u", "launchctl disable gui/501/com.google.keystone.agent",
                         "launchctl bootout gui/501/com.google.keystone.agent",
                         "launchctl unload -w " + plist}));

  runner_.calls.clear();
  runner_.answer("launchctl enable gui/501/com.google.keystone.agent", "");
  EXPECT_TRUE(switch_launchd_startup_item(plist, true));
  EXPECT_EQ(calls(),
            (std::vector<std::string>{"id -u", "launchctl enable gui/501/com.google.keystone.agent",
                                      "launchctl bootstrap gui/501 " + plist}));
}

TEST_F(StartupSwitchTest, MissingOrLabelLessPropertyListsAnswerFalse) {
  EXPECT_FALSE(switch_launchd_startup_item((dir_.path() / "home/missing.plist").string(), true));
  const auto noLabel = dir_.write("home/x.plist", apps_fixture("launchd/no_label.plist"));
  EXPECT_FALSE(switch_launchd_startup_item(noLabel.string(), true));
  EXPECT_TRUE(calls().empty());
}

TEST_F(StartupSwitchTest, SystemDaemonsSwitchThroughTheAdministratorPrompt) {
  const auto path = daemon();
  listNow();
  const std::string off =
      "launchctl disable 'system/com.example.daemon' && { launchctl bootout "
      "'system/com.example.daemon' 2>/dev/null; true; }";
  const std::string script =
      "osascript -e do shell script \"" + off + "\" with administrator privileges";
  runner_.answer(script, "");
  EXPECT_TRUE(switch_launchd_startup_item(path, false));
  EXPECT_EQ(calls(), std::vector<std::string>{script});

  runner_.calls.clear();
  EXPECT_FALSE(switch_launchd_startup_item(path, true));  // the prompt was refused
  EXPECT_EQ(
      calls(),
      (std::vector<std::string>{"osascript -e do shell script \"launchctl enable "
                                "'system/com.example.daemon' && { launchctl bootstrap system '" +
                                path + "' 2>/dev/null; true; }\" with administrator privileges"}));
}

TEST_F(StartupSwitchTest, SystemDaemonsMustBeListedOwnedAndUnwritableAndSitInTheFolder) {
  const auto path = daemon();
  EXPECT_FALSE(switch_launchd_startup_item(path, false));  // not listed yet

  listNow();
  ::chmod(path.c_str(), 0666);
  EXPECT_FALSE(switch_launchd_startup_item(path, false));
  ::chmod(path.c_str(), 0644);

  roots_.systemDaemonOwner = ::getuid() + 1;
  {
    ScopedAppRoots otherOwner(roots_);
    EXPECT_FALSE(switch_launchd_startup_item(path, false));
  }

  const auto outside =
      dir_.write("elsewhere/evil.plist", apps_fixture("launchd/com.example.daemon.plist"));
  std::filesystem::create_symlink(outside, roots_.systemLaunchDaemons / "linked.plist");
  listNow();
  EXPECT_FALSE(
      switch_launchd_startup_item((roots_.systemLaunchDaemons / "linked.plist").string(), false));

  const auto nested = dir_.write("Library/LaunchDaemons/sub/nested.plist",
                                 apps_fixture("launchd/com.example.daemon.plist"));
  EXPECT_FALSE(switch_launchd_startup_item(nested.string(), false));

  const auto badLabel = daemon("bad_label.plist");
  listNow();
  EXPECT_FALSE(switch_launchd_startup_item(badLabel, false));
  EXPECT_TRUE(calls().empty());
}

TEST(StartupSwitchText, QuotingAndPathRules) {
  EXPECT_EQ(shell_single_quote("a'b"), "'a'\\''b'");
  EXPECT_EQ(shell_single_quote(""), "''");
  EXPECT_EQ(applescript_escaped(R"(say "a\b")"), R"(say \"a\\b\")");
  EXPECT_TRUE(is_safe_command_path("/Applications/Bar Baz.app"));
  EXPECT_TRUE(is_safe_command_path("/" + std::string(1023, 'a')));
  EXPECT_FALSE(is_safe_command_path("/" + std::string(1024, 'a')));
  EXPECT_FALSE(is_safe_command_path(std::string("/a\0b", 4)));
  EXPECT_FALSE(is_safe_command_path("/a\nb"));
  EXPECT_FALSE(is_safe_command_path("/a`b"));
  EXPECT_FALSE(is_safe_command_path("/a&b"));
  EXPECT_FALSE(is_safe_command_path("/a\\b"));
}

}  // namespace
