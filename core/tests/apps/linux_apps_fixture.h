#pragma once

// A copy of the fixture system root and home with the package tools answered from recorded
// output, for the Linux scan, plan and removal tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "apps/app_roots.h"
#include "apps/installed_apps.h"
#include "apps_test_support.h"
#include "command/privileged_command.h"
#include "support/fake_command_runner.h"
#include "support/fake_environment.h"
#include "zt_bridge/core_records.h"

namespace zt::testing::linux_apps {

using namespace zt::apps;
namespace fs = std::filesystem;
namespace zts = zt::testing;
namespace bridge = zt::bridge;
namespace command = zt::command;

inline const std::string kDpkgSearch = "dpkg-query -S ";
inline const std::string kDpkgStatus =
    "dpkg-query -W -f=${Package}\\t${Version}\\t${Maintainer}\\t${Installed-Size}\\n ";
inline const std::string kRpmQuery =
    "rpm -qf --queryformat %{NAME}\\t%{VERSION}-%{RELEASE}\\t%{VENDOR}\\t%{SIZE}\\n ";
inline const std::string kFlatpakList = "flatpak list --app --columns=application,version,size";
inline const std::string kSnapList = "snap list --unicode=never";

inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// A copy of the fixture system root and home, with the AppImages and their launcher, which
// name the temporary home, written here.
class LinuxAppsTest : public ::testing::Test {
 protected:
  LinuxAppsTest() : runnerGuard_(runner_), envGuard_(env_) {
    fs::copy(ZT_FIXTURES_DIR "/apps/linux", dir_.path(), fs::copy_options::recursive);
    root_ = dir_.path() / "root";
    home_ = dir_.path() / "home";
    env_.variables["HOME"] = home_.string();
    env_.variables["XDG_DATA_DIRS"] = "/opt/extra/share:/usr/share/:/var/lib/snapd/desktop/";
    roots_.systemRoot = root_;
    roots_.ownExecutable = dir_.path() / "opt/zelmor-tarvo/zelmor-tarvo";
    rootsGuard_.emplace(roots_);
    // The tools are looked up, never run: the fake runner answers for them.
    bin_ = dir_.mkdir("bin");
    for (const char* tool : {"pkexec", "apt-get", "dnf", "zypper", "pacman", "flatpak", "snap"}) {
      dir_.write(std::string("bin/") + tool, "", true);
    }
    env_.variables["PATH"] = bin_.string();
    sketch_ = dir_.write("home/Applications/Sketch-2.1-x86_64.AppImage", std::string(4000, 'a'));
    tool_ = dir_.write("home/.local/bin/Tool.appimage", std::string(1500, 't'));
    dir_.write("home/.local/bin/notes.sh", "#!/bin/sh\n");
    dir_.write("root/home/ann/bin/backup.sh", "#!/bin/sh\n", true);  // My Backup's program
    dir_.write("root/var/lib/snapd/snaps/chat-app_42.snap", std::string(3000, 's'));
    dir_.write("home/.local/share/applications/appimagekit_sketch.desktop",
               "[Desktop Entry]\nType=Application\nName=Sketch\nX-AppImage-Version=2.1\n"
               "Exec=\"" +
                   sketch_.string() + "\" %U\n");
  }

  std::string system(const std::string& relative) const { return (root_ / relative).string(); }
  std::string user(const std::string& relative) const { return (home_ / relative).string(); }
  std::string apps(const std::string& name) const {
    return system("usr/share/applications/" + name);
  }

  // A tool's path as the removal hands it to pkexec.
  std::string tool(const std::string& name) const { return (bin_ / name).string(); }

  std::string recorded(const std::string& name) const {
    return replaced(zts::apps_fixture("recorded/" + name), "@ROOT@", root_.string());
  }

  // The entries whose package owners the scan asks for, in scan order: the system entry that
  // the user's hidden copy overrides, then the system entries that no Flatpak, snap or
  // AppImage claims (no program they launch is in the fixture's program folders).
  std::string systemEntries() const {
    return apps("shadowed.desktop") + " " + system("opt/extra/share/applications/notes.desktop") +
           " " + apps("gallery.desktop") + " " + apps("kde/tool.desktop") + " " +
           apps("org.example.Editor.desktop");
  }

  void answerDebian() {
    runner_.answer(kDpkgSearch + systemEntries(), recorded("dpkg_query_search.txt"), 1 << 8);
    runner_.answer(kDpkgStatus + "image-gallery:amd64 example-editor",
                   recorded("dpkg_query_status.txt"));
    runner_.answer(kFlatpakList, recorded("flatpak_list.txt"));
    runner_.answer(kSnapList, recorded("snap_list.txt"));
  }

  std::vector<std::string> callLines() const {
    std::vector<std::string> lines;
    for (const auto& call : runner_.calls) lines.push_back(zts::FakeCommandRunner::key(call));
    return lines;
  }

  zts::TempDir dir_;
  fs::path root_;
  fs::path home_;
  fs::path sketch_;
  fs::path tool_;
  zts::FakeCommandRunner runner_;
  command::ScopedCommandRunner runnerGuard_;
  zts::FakeEnvironment env_;
  zt::platform::ScopedEnvironment envGuard_;
  AppRoots roots_;
  std::optional<ScopedAppRoots> rootsGuard_;
  fs::path bin_;
  // The tests run as a user, whatever account runs them.
  command::ScopedRootState rootGuard_{false};
};

inline bridge::InstalledAppData record(std::string name, std::string id, std::string path,
                                       std::string version, std::uint64_t size, AppSource source,
                                       std::string publisher = {}) {
  bridge::InstalledAppData app;
  app.name = std::move(name);
  app.bundleId = std::move(id);
  app.path = std::move(path);
  app.version = std::move(version);
  app.size = size;
  app.source = static_cast<std::uint8_t>(source);
  app.publisher = std::move(publisher);
  return app;
}

}  // namespace zt::testing::linux_apps
