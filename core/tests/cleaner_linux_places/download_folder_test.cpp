// The downloads category reads the folder user-dirs.dirs names for downloads, in the
// configuration folder XDG_CONFIG_HOME names; a setting that would turn the home folder or a
// system folder into "downloads" offers nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "cleaner/category_scanners.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

namespace fs = std::filesystem;
using testing::days_ago;
using testing::run_family;
using Paths = std::vector<std::string>;

class DownloadFolder : public ::testing::Test {
 protected:
  DownloadFolder() {
    f.environment().platform = HostPlatform::Linux;
    f.file("Downloads/usual.iso", 10, days_ago(30));
    f.file("Transfers/named.iso", 10, days_ago(30));
    f.file("Transfers/fresh.iso", 10, days_ago(0.001));
    f.file("notes.txt", 10, days_ago(30));
    f.file("Projects/a.txt", 10, days_ago(30));
    elsewhere = f.temp().path() / "disk/dl";
    f.temp().write("disk/dl/outside.zip", std::string(10, 'x'));
    testing::set_mtime(elsewhere / "outside.zip", days_ago(30));
  }

  // The names of what the category offers, by path relative to the fixture's folder.
  Paths offered() {
    Paths paths;
    const auto items = run_family(scan_downloads, f.environment(),
                                  {std::chrono::hours(1), std::chrono::days(7), false})
                           .items;
    for (const auto& item : items) paths.push_back(fs::relative(item.path, f.temp().path()));
    std::sort(paths.begin(), paths.end());
    return paths;
  }

  testing::ScanFixture f;
  fs::path elsewhere;
};

TEST_F(DownloadFolder, FollowsUserDirsAndRefusesFoldersThatHoldMoreThanDownloads) {
  struct Case {
    const char* line;  // the download line of user-dirs.dirs; none: no file
    Paths expected;
  };
  const std::string outside = "XDG_DOWNLOAD_DIR=\"" + elsewhere.string() + "\"";
  const Case cases[] = {
      {nullptr, {"home/Downloads/usual.iso"}},
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"", {"home/Downloads/usual.iso"}},
      {"XDG_DOWNLOAD_DIR=\"$HOME/Transfers\"", {"home/Transfers/named.iso"}},
      {outside.c_str(), {"disk/dl/outside.zip"}},
      {"XDG_DOWNLOAD_DIR=\"$HOME/Missing\"", {}},
      // user-dirs writes the home folder for a folder the user switched off.
      {"XDG_DOWNLOAD_DIR=\"$HOME\"", {}},
      {"XDG_DOWNLOAD_DIR=\"$HOME/\"", {}},
      {"XDG_DOWNLOAD_DIR=\"/\"", {}},
      {"XDG_DOWNLOAD_DIR=\"/usr\"", {}},
      // A value in another form is not a folder: the usual one stands.
      {"XDG_DOWNLOAD_DIR=Transfers", {"home/Downloads/usual.iso"}},
  };
  for (const auto& c : cases) {
    fs::remove(f.home() / ".config/user-dirs.dirs");
    if (c.line) f.temp().write("home/.config/user-dirs.dirs", std::string(c.line) + "\n");
    EXPECT_EQ(offered(), c.expected) << (c.line ? c.line : "no user-dirs.dirs");
  }
}

TEST_F(DownloadFolder, LinuxPackagesAndBundlesAreInstallers) {
  for (const char* name : {"tool_1.2_amd64.deb", "tool-1.2.x86_64.rpm", "Editor-3.1.AppImage",
                           "org.example.App.flatpakref", "tool_12.snap", "manual.pdf"}) {
    f.file(std::string("Downloads/") + name, 10, days_ago(30));
  }
  std::vector<std::string> kinds;
  for (const auto& item : run_family(scan_downloads, f.environment(),
                                     {std::chrono::hours(1), std::chrono::days(7), false})
                              .items) {
    kinds.push_back(item.path.filename().string() + ":" + item.group.value_or("") + ":" +
                    std::string(item.label.code));
  }
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds, (std::vector<std::string>{
                       "Editor-3.1.AppImage:installer:installer",
                       "manual.pdf:otherFile:otherDownload",
                       "org.example.App.flatpakref:installer:installer",
                       "tool-1.2.x86_64.rpm:installer:installer",
                       "tool_1.2_amd64.deb:installer:installer",
                       "tool_12.snap:installer:installer",
                       "usual.iso:installer:installer",
                   }));
}

TEST_F(DownloadFolder, UserDirsIsReadWhereXdgConfigHomePoints) {
  f.temp().write("home/.config/user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n");
  f.temp().write("config/user-dirs.dirs",
                 "# written by xdg-user-dirs-update\nXDG_DOWNLOAD_DIR=\"$HOME/Transfers\"\n");
  f.setVariable("XDG_CONFIG_HOME", (f.temp().path() / "config").string());
  EXPECT_EQ(offered(), Paths{"home/Transfers/named.iso"});
}

}  // namespace
}  // namespace zt::cleaner
