// Launchers whose TryExec program is missing, as desktops hide them, and a package removed
// while the package that ships its launcher stays: the package tools answered from recorded
// output, nothing run for real.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "apps/desktop_apps.h"
#include "apps/linux_removal.h"
#include "engines/apps_engine.h"
#include "linux_apps_fixture.h"

namespace {

using namespace zt::testing::linux_apps;

bool listed(const std::string& name) {
  const auto apps = scan_desktop_apps();
  return std::any_of(apps.begin(), apps.end(),
                     [&](const DesktopApp& app) { return app.name == name; });
}

using TryExecTest = LinuxAppsTest;

TEST_F(TryExecTest, AnEntryWhoseTryExecProgramIsMissingIsNotListed) {
  const struct {
    const char* label;
    const char* tryExec;
    const char* program;  // written under the system root; nullptr: none
    bool executable;
    bool shown;
  } cases[] = {
      {"installed, by name", "zta-vi", "usr/bin/zta-vi", true, true},
      {"installed, in another program folder", "zta-vi", "usr/games/zta-vi", true, true},
      {"missing, by name", "zta-vi", nullptr, false, false},
      {"installed, by path", "/opt/zta/bin/zta-vi", "opt/zta/bin/zta-vi", true, true},
      {"missing, by path", "/opt/zta/bin/zta-vi", nullptr, false, false},
      {"there but not a program", "zta-vi", "usr/bin/zta-vi", false, false},
      {"a relative path", "bin/zta-vi", "usr/bin/bin/zta-vi", true, false},
      {"no TryExec", "", nullptr, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto entry =
        dir_.write("root/usr/share/applications/zta-vi.desktop",
                   std::string("[Desktop Entry]\nType=Application\nName=ZTA Vi\nExec=zta-vi %F\n") +
                       (*c.tryExec ? std::string("TryExec=") + c.tryExec + "\n" : ""));
    std::optional<fs::path> program;
    if (c.program) program = dir_.write(std::string("root/") + c.program, "", c.executable);
    EXPECT_EQ(listed("ZTA Vi"), c.shown);
    EXPECT_EQ(read_desktop_app(entry)->tryExecMissing, !c.shown);
    if (program) fs::remove(*program);
  }
}

// The application's package goes, the -common package that ships its launcher stays: the
// launcher, whose TryExec names the removed program, is no longer listed and has no plan, so
// it is never offered to remove the -common package.
TEST_F(TryExecTest, ALauncherLeftByARemovedPackageIsGoneAndPlansNothing) {
  const auto program = dir_.write("root/usr/bin/zta-vi", "", true);
  const auto entry = dir_.write("root/usr/share/applications/zta-vi.desktop",
                                "[Desktop Entry]\nType=Application\nName=ZTA Vi\nTryExec=zta-vi\n"
                                "Exec=zta-vi %F\nTerminal=true\n");
  runner_.answer(kDpkgSearch + program.string() + " " + entry.string(),
                 "zta-vi: " + program.string() + "\nzta-vi-common: " + entry.string() + "\n");
  runner_.answer(kDpkgStatus + "zta-vi zta-vi-common",
                 "zta-vi\t2:9.1.0-1\tZTA Maintainers <zta@example.org>\t3870\n"
                 "zta-vi-common\t2:9.1.0-1\tZTA Maintainers <zta@example.org>\t420\n");
  runner_.answer("apt-get -s remove -- zta-vi", "Remv zta-vi [2:9.1.0-1]\n");
  const auto removal = tool("pkexec") + " " + tool("apt-get") + " remove --yes -- zta-vi";
  runner_.answer(removal, "Removing zta-vi (2:9.1.0-1) ...\n");
  runner_.answer("dpkg-query -W -f=${Status}\\n -- zta-vi", "deinstall ok config-files\n");
  ASSERT_TRUE(listed("ZTA Vi"));
  ASSERT_EQ(linux_removal_plan(entry.string())->target, "zta-vi");

  const auto result = uninstall_application("ZTA Vi", entry.string(), {}, true);
  EXPECT_EQ(result.failures, std::vector<std::string>{});
  EXPECT_EQ(result.removedPackage, "zta-vi");
  EXPECT_EQ(result.removalCommand, removal);
  EXPECT_TRUE(result.removedPaths.empty()) << "the launcher is zta-vi-common's and stays";
  EXPECT_TRUE(fs::exists(entry));

  fs::remove(program);  // what the package tool took away
  EXPECT_FALSE(listed("ZTA Vi"));
  EXPECT_EQ(linux_removal_plan(entry.string()), std::nullopt);
  const auto before = runner_.calls.size();
  EXPECT_EQ(linux_removal_plan(entry.string()), std::nullopt);
  EXPECT_EQ(runner_.calls.size(), before) << "no package tool is asked about it";
}

}  // namespace
