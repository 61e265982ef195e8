#include "apps/startup_items.h"

#include <gtest/gtest.h>

#include "apps/app_roots.h"
#include "apps_test_support.h"
#include "engines/apps_engine.h"
#include "support/fake_command_runner.h"
#include "support/fake_environment.h"

namespace {

using namespace zt::apps;
namespace zts = zt::testing;
namespace bridge = zt::bridge;
namespace command = zt::command;
using zts::apps_fixture;

constexpr const char* kNamesScript =
    "osascript -e tell application \"System Events\" to get the name of every login item";
constexpr const char* kPathsScript =
    "osascript -e tell application \"System Events\" to get the path of every login item";

class StartupItemsTest : public ::testing::Test {
 protected:
  StartupItemsTest() : home_(dir_.mkdir("home").string()), runnerGuard_(runner_) {
    roots_.systemLaunchAgents = dir_.mkdir("Library/LaunchAgents");
    roots_.systemLaunchDaemons = dir_.mkdir("Library/LaunchDaemons");
    roots_.launchdDisabledFolder = dir_.mkdir("var/db/launchd");
    rootsGuard_.emplace(roots_);
    runner_.answer("id -u", "501\n");
    runner_.answer("launchctl print-disabled gui/501",
                   apps_fixture("recorded/launchctl_print_disabled_user.txt"));
    runner_.answer("launchctl print-disabled system",
                   apps_fixture("recorded/launchctl_print_disabled_system.txt"));
  }

  void place(const std::string& fixture, const std::string& relative) {
    dir_.write(relative, apps_fixture("launchd/" + fixture));
  }

  zts::TempDir dir_;
  zts::ScopedHome home_;
  zts::FakeCommandRunner runner_;
  command::ScopedCommandRunner runnerGuard_;
  AppRoots roots_;
  std::optional<ScopedAppRoots> rootsGuard_;
};

TEST_F(StartupItemsTest, ListsAgentsDaemonsThenLoginItemsWithTheirRecords) {
  place("com.google.keystone.agent.plist",
        "home/Library/LaunchAgents/com.google.keystone.agent.plist");
  place("org.example.tool.plist", "Library/LaunchAgents/org.example.tool.plist");
  place("com.example.daemon.plist", "Library/LaunchDaemons/com.example.daemon.plist");
  runner_.answer(kNamesScript, apps_fixture("recorded/osascript_login_item_names.txt"));
  runner_.answer(kPathsScript, apps_fixture("recorded/osascript_login_item_paths.txt"));

  const auto items = list_launchd_startup_items();
  ASSERT_EQ(items.size(), 6u);

  const auto& keystone = items[0];
  EXPECT_EQ(keystone.id, "com.google.keystone.agent");
  EXPECT_EQ(keystone.name, "Google Keystone Agent");
  EXPECT_EQ(keystone.path,
            (dir_.path() / "home/Library/LaunchAgents/com.google.keystone.agent.plist").string());
  EXPECT_EQ(keystone.kind, 1);
  EXPECT_FALSE(keystone.enabled);  // the user domain disables it
  EXPECT_EQ(keystone.impact, 1);
  EXPECT_EQ(keystone.description, "Runs: updater | Runs at login | Every 3600s");
  EXPECT_FALSE(keystone.readOnly);

  const auto& tool = items[1];
  EXPECT_EQ(tool.name, "org.example");
  EXPECT_EQ(tool.kind, 2);
  EXPECT_TRUE(tool.enabled);
  EXPECT_EQ(tool.impact, 0);
  EXPECT_EQ(tool.description, "Runs: tool");

  const auto& daemon = items[2];
  EXPECT_EQ(daemon.name, "Example Daemon");
  EXPECT_EQ(daemon.kind, 3);
  EXPECT_FALSE(daemon.enabled);  // "Disabled" false, but the system domain disables it
  EXPECT_EQ(daemon.impact, 2);   // KeepAlive false still counts
  EXPECT_EQ(daemon.description, "Runs: exampled | Runs at login | Keep alive");

  EXPECT_EQ(items[3].id, "loginitem.foo");
  EXPECT_EQ(items[3].path, "/Applications/Foo.app");
  EXPECT_EQ(items[3].kind, 0);
  EXPECT_TRUE(items[3].enabled);
  EXPECT_EQ(items[3].impact, 1);
  EXPECT_EQ(items[3].description, "Login item (System Settings)");
  EXPECT_FALSE(items[3].readOnly);
  EXPECT_EQ(items[4].id, "loginitem.bar.baz");
  EXPECT_EQ(items[4].path, "/Applications/Bar Baz.app");
  EXPECT_EQ(items[5].name, "com.apple.Helper");
  EXPECT_EQ(items[5].path, "");
  EXPECT_TRUE(items[5].readOnly);
}

TEST_F(StartupItemsTest, SkipsFilesThatAreNoUsableLaunchdPropertyLists) {
  place("com.apple.Safari.SafeBrowsing.plist", "Library/LaunchAgents/a.plist");
  place("no_label.plist", "Library/LaunchAgents/b.plist");
  place("org.example.tool.plist", "Library/LaunchAgents/agent.PLIST");
  place("org.example.tool.plist", "Library/LaunchAgents/agent");
  dir_.write("Library/LaunchAgents/garbage.plist", "not a plist");

  const auto items = list_launchd_startup_items();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].id, "com.apple.Safari.SafeBrowsing");
  EXPECT_TRUE(items[0].readOnly);
  EXPECT_FALSE(items[0].enabled);
  EXPECT_EQ(items[0].description, "Every 0s");
}

TEST_F(StartupItemsTest, DisabledLabelsJoinLaunchctlAndTheDisabledServicesList) {
  dir_.write("var/db/launchd/disabled.501.plist", apps_fixture("launchd/disabled.501.plist"));
  const auto user = disabled_launchd_labels("gui/501");
  EXPECT_TRUE(user.contains("com.google.keystone.agent"));
  EXPECT_TRUE(user.contains("com.acme.sync"));
  EXPECT_FALSE(user.contains("com.acme.kept"));

  const auto system =
      parse_print_disabled(apps_fixture("recorded/launchctl_print_disabled_system.txt"));
  EXPECT_EQ(system, (std::unordered_set<std::string>{"com.apple.ftpd", "com.example.daemon"}));
}

TEST_F(StartupItemsTest, UnknownUserIdFallsBackTo501AndSilentSystemEventsListsNoLoginItems) {
  runner_.answer("id -u", "", 1);
  runner_.answer(kNamesScript, "", 1);
  EXPECT_EQ(current_user_id(), 501u);
  runner_.answer("id -u", "+502\n");
  EXPECT_EQ(current_user_id(), 502u);
  runner_.answer("id -u", "abc");
  EXPECT_EQ(current_user_id(), 501u);

  EXPECT_TRUE(list_launchd_startup_items().empty());
  EXPECT_EQ(zts::FakeCommandRunner::key(runner_.calls.back()), kNamesScript);
}

TEST(StartupLabels, DisplayNames) {
  EXPECT_EQ(display_name_from_label("com.docker.vmnetd"), "Docker Vmnetd");
  EXPECT_EQ(display_name_from_label("org.example"), "org.example");
  EXPECT_EQ(display_name_from_label("com..x"), " X");
}

TEST(StartupLoginItems, MorePathsOrFewerAreTolerated) {
  const auto items = login_items_from("Foo, , Bar", "/A.app");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].path, "/A.app");
  EXPECT_EQ(items[1].path, "");
  EXPECT_TRUE(login_items_from("iTunesHelper", "")[0].readOnly);
}

}  // namespace
