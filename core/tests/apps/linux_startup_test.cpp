#include "apps/linux_startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "apps_test_support.h"
#include "support/fake_command_runner.h"
#include "support/fake_environment.h"

namespace {

using namespace zt::apps;
namespace fs = std::filesystem;
namespace zts = zt::testing;
namespace command = zt::command;
using zts::apps_fixture;

constexpr const char* kListUnits =
    "systemctl --user list-unit-files --type=service --no-legend --no-pager";

// The fixture home and system folders, copied so that switching can write.
class LinuxStartupTest : public ::testing::Test {
 protected:
  LinuxStartupTest() : runnerGuard_(runner_) {
    fs::copy(ZT_FIXTURES_DIR "/apps/linux_startup", dir_.path(), fs::copy_options::recursive);
    places_.userAutostart = at("home/.config/autostart");
    places_.systemAutostart = {at("etc/xdg/autostart")};
    places_.userUnitFolders = {at("home/.config/systemd/user"), at("usr/lib/systemd/user")};
    runner_.answer(kListUnits, apps_fixture("recorded/systemctl_user_list_unit_files.txt"));
  }

  fs::path at(const std::string& relative) const { return dir_.path() / relative; }
  std::string text(const std::string& relative) const {
    std::ifstream in(at(relative), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  const zt::bridge::StartupItemData* find(const std::vector<zt::bridge::StartupItemData>& items,
                                          const std::string& id) const {
    for (const auto& item : items) {
      if (item.id == id) return &item;
    }
    return nullptr;
  }

  zts::TempDir dir_;
  zts::FakeCommandRunner runner_;
  command::ScopedCommandRunner runnerGuard_;
  LinuxStartupPlaces places_;
};

TEST_F(LinuxStartupTest, ListsAutostartEntriesThenUserServicesAUserEntryHidingTheSystems) {
  struct Expected {
    std::string id;
    std::string name;
    std::string path;  // below the fixture, or a bare unit name
    std::uint8_t kind;
    bool enabled;
    std::string description;
  };
  const std::vector<Expected> expected{
      {"org.gnome.Evolution-alarm-notify.desktop", "Evolution Alarm Notify (mine)",
       "home/.config/autostart/org.gnome.Evolution-alarm-notify.desktop", 1, false,
       "Runs: evolution-alarm-notify"},
      {"zelmor_tarvo.zelmor_tarvo.desktop", "Zelmor Tarvo",
       "home/.config/autostart/zelmor_tarvo.zelmor_tarvo.desktop", 1, true,
       "Runs: zelmor-tarvo | Runs at login"},
      {"tracker-miner-fs-3.desktop", "Tracker File System Miner",
       "etc/xdg/autostart/tracker-miner-fs-3.desktop", 2, true,
       "Runs: tracker-miner-fs-3 | Runs at login"},
      {"xdg-user-dirs.desktop", "User folders update", "etc/xdg/autostart/xdg-user-dirs.desktop", 2,
       false, "Runs: xdg-user-dirs-update"},
      {"notes-sync.service", "Notes folder sync", "home/.config/systemd/user/notes-sync.service", 3,
       true, "Runs: notes-sync | Runs at login"},
      // A switched-off item does not run at login.
      {"obex.service", "obex.service", "obex.service", 3, false, ""},
      {"pipewire-pulse.service", "pipewire-pulse.service", "pipewire-pulse.service", 3, true,
       "Runs at login"},
      {"pipewire.service", "PipeWire Multimedia Service", "usr/lib/systemd/user/pipewire.service",
       3, true, "Runs: pipewire | Runs at login"},
      {"wireplumber.service", "wireplumber.service", "wireplumber.service", 3, true,
       "Runs at login"},
  };
  const auto items = list_linux_startup_items(places_);
  ASSERT_EQ(items.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].id);
    const auto& item = items[i];
    EXPECT_EQ(item.id, expected[i].id);
    EXPECT_EQ(item.name, expected[i].name);
    const bool bare = expected[i].path.find('/') == std::string::npos;
    EXPECT_EQ(item.path, bare ? expected[i].path : at(expected[i].path).string());
    EXPECT_EQ(item.kind, expected[i].kind);
    EXPECT_EQ(item.enabled, expected[i].enabled);
    EXPECT_EQ(item.impact, 1);
    EXPECT_EQ(item.description, expected[i].description);
    EXPECT_FALSE(item.readOnly);
  }
}

TEST_F(LinuxStartupTest, WithoutAUserManagerOnlyTheAutostartEntriesAreListed) {
  runner_.answer(kListUnits, "", 1, "Failed to connect to bus: No medium found\n");
  const auto items = list_linux_startup_items(places_);
  EXPECT_EQ(items.size(), 4u);
  EXPECT_EQ(find(items, "pipewire.service"), nullptr);
  runner_.answers.clear();  // systemctl not installed
  EXPECT_EQ(list_linux_startup_items(places_).size(), 4u);
}

TEST_F(LinuxStartupTest, SwitchingASystemEntryOffWritesHiddenIntoTheUsersCopyOnly) {
  const std::string system = at("etc/xdg/autostart/tracker-miner-fs-3.desktop").string();
  const std::string systemText = text("etc/xdg/autostart/tracker-miner-fs-3.desktop");
  ASSERT_TRUE(switch_linux_startup_item(places_, system, false));

  EXPECT_EQ(text("etc/xdg/autostart/tracker-miner-fs-3.desktop"), systemText);
  const std::string copy = text("home/.config/autostart/tracker-miner-fs-3.desktop");
  EXPECT_EQ(copy, "[Desktop Entry]\nHidden=true\n" + systemText.substr(16));
  auto items = list_linux_startup_items(places_);
  const auto* tracker = find(items, "tracker-miner-fs-3.desktop");
  ASSERT_NE(tracker, nullptr);
  EXPECT_FALSE(tracker->enabled);
  EXPECT_EQ(tracker->kind, 1);
  EXPECT_EQ(tracker->path, at("home/.config/autostart/tracker-miner-fs-3.desktop").string());

  // Switching on again through the system's path writes the user's copy, not the system's.
  ASSERT_TRUE(switch_linux_startup_item(places_, system, true));
  EXPECT_EQ(text("etc/xdg/autostart/tracker-miner-fs-3.desktop"), systemText);
  EXPECT_TRUE(text("home/.config/autostart/tracker-miner-fs-3.desktop").find("\nHidden=false\n") !=
              std::string::npos);
  items = list_linux_startup_items(places_);
  EXPECT_TRUE(find(items, "tracker-miner-fs-3.desktop")->enabled);
}

TEST_F(LinuxStartupTest, SwitchingTheUsersEntryOnClearsBothSwitches) {
  const auto user = at("home/.config/autostart/org.gnome.Evolution-alarm-notify.desktop");
  ASSERT_TRUE(switch_linux_startup_item(places_, user.string(), true));
  EXPECT_EQ(text("home/.config/autostart/org.gnome.Evolution-alarm-notify.desktop"),
            "[Desktop Entry]\nType=Application\nName=Evolution Alarm Notify (mine)\n"
            "Exec=/usr/libexec/evolution-data-server/evolution-alarm-notify\nHidden=false\n");

  const auto desktopOff = at("etc/xdg/autostart/xdg-user-dirs.desktop");
  ASSERT_TRUE(switch_linux_startup_item(places_, desktopOff.string(), true));
  const auto copy = text("home/.config/autostart/xdg-user-dirs.desktop");
  EXPECT_NE(copy.find("X-GNOME-Autostart-enabled=true"), std::string::npos);
  EXPECT_TRUE(find(list_linux_startup_items(places_), "xdg-user-dirs.desktop")->enabled);
}

// Switching the user's own entry leaves what `stat` and `od -c` show of it as it was, apart
// from the switch: its permission bits and its line ending.
TEST_F(LinuxStartupTest, SwitchingKeepsTheEntrysModeAndLineEnding) {
  struct Case {
    std::string text;
    fs::perms mode;
    std::string off;  // the text switched off; switched on it reads Hidden=false
  };
  const auto privateMode = fs::perms::owner_read | fs::perms::owner_write;
  const Case cases[] = {
      {"[Desktop Entry]\r\nName=Sync\r\nExec=sync\r\n", privateMode,
       "[Desktop Entry]\r\nHidden=true\r\nName=Sync\r\nExec=sync\r\n"},
      {"[Desktop Entry]\r\nHidden=false\r\nExec=sync\r\n", privateMode | fs::perms::group_read,
       "[Desktop Entry]\r\nHidden=true\r\nExec=sync\r\n"},
      {"Exec=sync\r\n", privateMode, "[Desktop Entry]\r\nHidden=true\r\nExec=sync\r\n"},
      {"[Desktop Entry]\nExec=sync\n", privateMode, "[Desktop Entry]\nHidden=true\nExec=sync\n"},
  };
  const std::string relative = "home/.config/autostart/mine.desktop";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.off);
    dir_.write(relative, c.text);
    fs::permissions(at(relative), c.mode);
    ASSERT_TRUE(switch_linux_startup_item(places_, at(relative).string(), false));
    EXPECT_EQ(text(relative), c.off);
    EXPECT_EQ(fs::status(at(relative)).permissions(), c.mode);
    ASSERT_TRUE(switch_linux_startup_item(places_, at(relative).string(), true));
    auto on = c.off;
    on.replace(on.find("Hidden=true"), 11, "Hidden=false");
    EXPECT_EQ(text(relative), on);
    EXPECT_EQ(fs::status(at(relative)).permissions(), c.mode);
  }
}

TEST_F(LinuxStartupTest, RefusesEntriesOutsideTheAutostartFoldersAndLinksInTheUsersFolder) {
  const auto elsewhere = dir_.write("home/Desktop/evil.desktop", "[Desktop Entry]\nExec=x\n");
  const auto climbing = at("etc/xdg/autostart/../../home/Desktop/evil.desktop");
  fs::create_symlink(at("etc/xdg/autostart/tracker-miner-fs-3.desktop"),
                     at("home/.config/autostart/linked.desktop"));
  const auto linkTarget = text("etc/xdg/autostart/tracker-miner-fs-3.desktop");
  for (const auto& path :
       {elsewhere, climbing, at("home/.config/autostart/linked.desktop"),
        at("home/.config/autostart/missing.desktop"), at("etc/xdg/autostart/.desktop")}) {
    SCOPED_TRACE(path.string());
    EXPECT_FALSE(switch_linux_startup_item(places_, path.string(), false));
  }
  EXPECT_EQ(text("home/Desktop/evil.desktop"), "[Desktop Entry]\nExec=x\n");
  EXPECT_TRUE(fs::is_symlink(at("home/.config/autostart/linked.desktop")));
  EXPECT_EQ(text("etc/xdg/autostart/tracker-miner-fs-3.desktop"), linkTarget);
  EXPECT_FALSE(fs::exists(at("home/.config/autostart/evil.desktop")));
  EXPECT_FALSE(switch_linux_startup_item(places_, "/usr/bin/tool", false));
  EXPECT_TRUE(runner_.calls.empty());
}

TEST_F(LinuxStartupTest, UserServicesAreSwitchedBySystemctlForTheUserAlone) {
  runner_.answer("systemctl --user disable -- notes-sync.service", "");
  runner_.answer("systemctl --user enable -- obex.service", "", 1,
                 "The unit files have no installation config\n");
  EXPECT_TRUE(switch_linux_startup_item(
      places_, at("home/.config/systemd/user/notes-sync.service").string(), false));
  EXPECT_FALSE(switch_linux_startup_item(places_, "obex.service", true));
  for (const std::string refused :
       {"syncthing@.service", "-x.service", "a b.service", "x;reboot.service", ".service"}) {
    EXPECT_FALSE(switch_linux_startup_item(places_, refused, true)) << refused;
  }
  ASSERT_EQ(runner_.calls.size(), 2u);
  EXPECT_EQ(zts::FakeCommandRunner::key(runner_.calls[0]),
            "systemctl --user disable -- notes-sync.service");
  EXPECT_EQ(zts::FakeCommandRunner::key(runner_.calls[1]),
            "systemctl --user enable -- obex.service");
}

TEST(LinuxStartupPlacesTest, FollowTheXdgVariablesWhenTheyAreAbsolute) {
  struct Case {
    std::map<std::string, std::string, std::less<>> variables;
    std::optional<std::string> userAutostart;
    std::vector<std::string> systemAutostart;
    std::string firstUnitFolder;
  };
  const std::vector<Case> cases{
      {{{"HOME", "/home/ada"}},
       "/home/ada/.config/autostart",
       {"/etc/xdg/autostart"},
       "/home/ada/.config/systemd/user"},
      {{{"HOME", "/home/ada"}, {"XDG_CONFIG_HOME", "/srv/conf"}, {"XDG_CONFIG_DIRS", "/a:b:/c/"}},
       "/srv/conf/autostart",
       {"/a/autostart", "/c/autostart"},
       "/srv/conf/systemd/user"},
      {{{"HOME", "/home/ada"}, {"XDG_CONFIG_HOME", "conf"}, {"XDG_CONFIG_DIRS", "relative"}},
       "/home/ada/.config/autostart",
       {"/etc/xdg/autostart"},
       "/home/ada/.config/systemd/user"},
      {{}, std::nullopt, {"/etc/xdg/autostart"}, "/etc/systemd/user"},
  };
  for (const auto& c : cases) {
    zts::FakeEnvironment environment;
    environment.variables = c.variables;
    zt::platform::ScopedEnvironment guard(environment);
    const auto places = LinuxStartupPlaces::of_environment();
    ASSERT_EQ(places.userAutostart.has_value(), c.userAutostart.has_value());
    if (c.userAutostart) {
      EXPECT_EQ(places.userAutostart->lexically_normal(), fs::path(*c.userAutostart));
    }
    std::vector<std::string> system;
    for (const auto& folder : places.systemAutostart) {
      system.push_back(folder.lexically_normal().string());
    }
    EXPECT_EQ(system, c.systemAutostart);
    ASSERT_FALSE(places.userUnitFolders.empty());
    EXPECT_EQ(places.userUnitFolders.front().lexically_normal(), fs::path(c.firstUnitFolder));
    EXPECT_EQ(places.userUnitFolders.back(), fs::path("/usr/lib/systemd/user"));
  }
}

TEST(DesktopEntryText, ReadsTheEntryGroupAndSwitchesThroughHidden) {
  const std::string entry =
      "[Desktop Entry]\nType=Application\nName=Notes Sync\nExec=notes-sync --quiet\n"
      "X-GNOME-Autostart-enabled=false\n[Desktop Action New]\nHidden=true\nName=Other\n";
  const auto parsed = parse_desktop_entry(entry);
  EXPECT_EQ(parsed.name, "Notes Sync");
  EXPECT_EQ(parsed.exec, "notes-sync --quiet");
  EXPECT_TRUE(parsed.off);
  const auto on = desktop_entry_switched(entry, true);
  EXPECT_EQ(on,
            "[Desktop Entry]\nHidden=false\nType=Application\nName=Notes Sync\n"
            "Exec=notes-sync --quiet\nX-GNOME-Autostart-enabled=true\n"
            "[Desktop Action New]\nHidden=true\nName=Other\n");
  EXPECT_FALSE(parse_desktop_entry(on).off);
  const auto off = desktop_entry_switched(on, false);
  EXPECT_TRUE(off.starts_with("[Desktop Entry]\nHidden=true\nType="));
  EXPECT_TRUE(parse_desktop_entry(off).off);
  EXPECT_EQ(desktop_entry_switched("Exec=x\n", false), "[Desktop Entry]\nHidden=true\nExec=x\n");
  EXPECT_FALSE(parse_desktop_entry("[Desktop Entry]\n# Hidden=true\nHidden = false\n").off);
  EXPECT_TRUE(parse_desktop_entry("[Desktop Entry]\r\nHidden=true\r\n").off);
}

TEST(DesktopEntryText, ProgramsOfExecAndExecStart) {
  const std::vector<std::pair<std::string, std::string>> execs{
      {"notes-sync --quiet %U", "notes-sync"},
      {"\"/opt/My App/app\" %F", "/opt/My App/app"},
      {"\"/opt/a\\\"b/app\"", "/opt/a\"b/app"},
      {"  /usr/bin/tool", "/usr/bin/tool"},
      {"", ""},
  };
  for (const auto& [exec, program] : execs) EXPECT_EQ(exec_program(exec), program) << exec;
  EXPECT_EQ(unit_exec_start("[Service]\nExecStartPre=/bin/true\n"
                            "ExecStart=-/usr/bin/syncthing serve --no-browser\n"),
            "/usr/bin/syncthing");
  EXPECT_EQ(unit_exec_start("[Service]\nExecStart=\nExecStart=@/usr/bin/agent agent\n"),
            "/usr/bin/agent");
  EXPECT_EQ(unit_exec_start("[Unit]\nDescription=x\n"), "");
  EXPECT_EQ(unit_description("[Unit]\nDescription = Notes sync \n"), "Notes sync");
}

TEST(UnitFileList, KeepsTheServicesAUserCanSwitch) {
  const auto units = parse_unit_file_list(
      "pipewire.service  enabled  enabled\n"
      "syncthing.service disabled enabled\n"
      "dbus.service      static   -\n"
      "getty@.service    disabled enabled\n"
      "app.socket        enabled  enabled\n"
      "pulseaudio.service masked  enabled\n"
      "\n"
      "2 unit files listed.\n");
  EXPECT_EQ(units, (std::vector<std::pair<std::string, bool>>{{"pipewire.service", true},
                                                              {"syncthing.service", false}}));
}

}  // namespace
