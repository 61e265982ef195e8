// Removing Linux applications as their plan says, with the package tools and the
// administrator prompt answered from recorded output: nothing is ever run for real.
#include "apps/linux_removal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engines/apps_engine.h"
#include "linux_apps_fixture.h"
#include "platform/linux/freedesktop_trash.h"
#include "support/fake_trash.h"
#include "zt_bridge/operation_handlers.h"

namespace {

using namespace zt::testing::linux_apps;

constexpr int kExit1 = 1 << 8;
constexpr int kExit100 = 100 << 8;
constexpr int kPromptDismissed = 126 << 8;
constexpr int kPkexecFailed = 127 << 8;

const std::string kTarget = "image-gallery:amd64";
const std::string kSimulate = "apt-get -s remove -- " + kTarget;
const std::string kPresence = "dpkg-query -W -f=${Status}\\n -- " + kTarget;

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every entry below a folder with its contents, to tell that nothing there changed.
std::map<std::string, std::string> tree(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    entries[entry.path().string()] = entry.is_regular_file() ? contents(entry.path()) : "/";
  }
  return entries;
}

class LinuxRemovalTest : public LinuxAppsTest {
 protected:
  LinuxRemovalTest() : trash_(dir_.path() / "trash"), trashGuard_(trash_) {}

  std::string gallery() const { return apps("gallery.desktop"); }
  std::string removal() const {
    return tool("pkexec") + " " + tool("apt-get") + " remove --yes -- " + kTarget;
  }

  // The package's owner and details, and apt's word that it would go alone.
  void answerGallery() {
    runner_.answer(kDpkgSearch + gallery(), kTarget + ": " + gallery() + "\n");
    runner_.answer(kDpkgStatus + kTarget, recorded("dpkg_query_status.txt"));
    runner_.answer(kSimulate, recorded("apt_get_simulate_remove.txt"));
  }

  std::string leftover(const std::string& relative) {
    return dir_.write("home/" + relative, std::string(10, 'l')).string();
  }

  bool called(const std::string& line) const {
    const auto lines = callLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  zts::FakeTrash trash_;
  zt::platform::ScopedTrash trashGuard_;
};

TEST_F(LinuxRemovalTest, APackageIsRemovedThroughThePromptAndCheckedBeforeItsLeftoversGo) {
  answerGallery();
  runner_.answer(removal(), "Removing image-gallery (1.0~beta-2) ...\n");
  runner_.answer(kPresence, "deinstall ok config-files\n");
  const auto config = leftover(".config/image-gallery");

  const auto result = uninstall_application("Image Viewer", gallery(), {config}, true);
  EXPECT_EQ(result.failures, std::vector<std::string>{});
  // The package's tool removed the application, its entry with it: the entry is no path the
  // uninstall moved.
  EXPECT_EQ(result.removedPackage, kTarget);
  EXPECT_EQ(result.removalCommand, removal());
  EXPECT_EQ(result.removedCount, 2u);
  EXPECT_EQ(result.removedPaths, (std::vector<std::string>{config}));
  EXPECT_EQ(result.freedBytes, 512u * 1024 + 10);
  EXPECT_EQ(trash_.moved, std::vector<std::string>{config}) << "the entry is the package's";
  const auto lines = callLines();
  const auto at = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
  };
  EXPECT_LT(at(kSimulate), at(removal()));
  EXPECT_LT(at(removal()), at(kPresence));
  const auto run = std::find_if(runner_.calls.begin(), runner_.calls.end(), [&](const auto& call) {
    return zts::FakeCommandRunner::key(call) == removal();
  });
  EXPECT_TRUE(run->environment.empty()) << "the tool speaks the user's language";
}

struct EndCase {
  const char* label;
  int status;
  std::string errorOutput;
  std::optional<std::string> presence;  // dpkg-query's status line, none: not answered
  std::vector<std::string> failures;
  bool removed;
};

TEST_F(LinuxRemovalTest, HowThePromptAndTheToolEndedIsSaidInPlainWords) {
  const std::vector<EndCase> cases{
      {"prompt dismissed",
       kPromptDismissed,
       "",
       "install ok installed\n",
       {"The administrator prompt was dismissed"},
       false},
      {"no agent",
       kPkexecFailed,
       "Error executing command as another user: No authentication agent found.\n",
       "install ok installed\n",
       {"No administrator prompt is available (no polkit agent)"},
       false},
      {"not authorised",
       kPkexecFailed,
       "Error executing command as another user: Not authorized\n\nThis incident has been "
       "reported.\n",
       "install ok installed\n",
       {"Not authorised: Error executing command as another user: Not authorized This incident "
        "has been reported."},
       false},
      {"apt fails",
       kExit100,
       "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt)\n"
       "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend)\n",
       "install ok installed\n",
       {"apt-get: E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 "
        "(apt) E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend)"},
       false},
      {"dpkg says why",
       kExit100,
       "dpkg: error processing package image-gallery (--remove):\n"
       " installed image-gallery package pre-removal script subprocess returned error exit "
       "status 1\n"
       "Errors were encountered while processing:\n"
       " image-gallery\n"
       "E: Sub-process /usr/bin/dpkg returned an error code (1)\n",
       "install ok installed\n",
       {"dpkg: error processing package image-gallery (--remove): installed image-gallery "
        "package pre-removal script subprocess returned error exit status 1",
        "apt-get: E: Sub-process /usr/bin/dpkg returned an error code (1)"},
       false},
      {"apt fails after removing",
       kExit100,
       "E:\tSub-process /usr/bin/dpkg returned an error\n",
       "deinstall ok config-files\n",
       {"apt-get: E: Sub-process /usr/bin/dpkg returned an error"},
       true},
      {"apt says done, dpkg disagrees",
       0,
       "",
       "install ok installed\n",
       {"image-gallery:amd64 is still installed"},
       false},
      {"the check cannot run",
       0,
       "",
       std::nullopt,
       {"Whether image-gallery:amd64 was removed cannot be told: dpkg-query is not installed"},
       false},
  };
  for (const auto& [label, status, errorOutput, presence, failures, removed] : cases) {
    runner_.answers.clear();
    runner_.calls.clear();
    answerGallery();
    runner_.answer(removal(), "", status, errorOutput);
    if (presence) runner_.answer(kPresence, *presence);
    const auto config = leftover(".config/image-gallery");

    const auto result = uninstall_application("Image Viewer", gallery(), {config}, true);
    EXPECT_EQ(result.failures, failures) << label;
    EXPECT_EQ(result.failedCount, failures.empty() ? 0u : 1u) << label;
    EXPECT_EQ(result.removedPackage, removed ? kTarget : "") << label;
    EXPECT_EQ(result.removalCommand, removed ? removal() : "") << label;
    EXPECT_EQ(result.removedPaths,
              removed ? std::vector<std::string>{config} : std::vector<std::string>{})
        << label;
    EXPECT_EQ(result.freedBytes, removed ? 512u * 1024 + 10 : 0u) << label;
    EXPECT_EQ(fs::exists(config), !removed) << label << ": leftovers wait for the removal";
    // Nothing ran after a refused prompt, so nothing is asked about it.
    EXPECT_EQ(called(kPresence), status != kPromptDismissed && status != kPkexecFailed) << label;
  }
}

TEST_F(LinuxRemovalTest, APackageThatWouldTakeOthersWithItIsNotRemoved) {
  answerGallery();
  runner_.answer(kSimulate, recorded("apt_get_simulate_remove_dependents.txt"));
  const auto result = uninstall_application("Image Viewer", gallery(), {}, true);
  EXPECT_EQ(result.failures,
            std::vector<std::string>{"Removing image-gallery:amd64 would also remove photo-suite, "
                                     "gallery-plugins"});
  EXPECT_TRUE(result.removedPaths.empty());
  EXPECT_EQ(result.removedPackage, "");
  EXPECT_FALSE(called(removal())) << "no prompt is shown";

  runner_.answer(kSimulate, "", kExit100, "E: Unable to locate package image-gallery:amd64\n");
  EXPECT_EQ(uninstall_application("Image Viewer", gallery(), {}, true).failures,
            std::vector<std::string>{"apt-get: E: Unable to locate package image-gallery:amd64"});
}

TEST_F(LinuxRemovalTest, AMissingToolOrPromptIsNamed) {
  answerGallery();
  fs::remove(bin_ / "pkexec");
  EXPECT_EQ(uninstall_application("Image Viewer", gallery(), {}, true).failures,
            std::vector<std::string>{"pkexec is not installed"});
  fs::remove(bin_ / "apt-get");
  EXPECT_EQ(uninstall_application("Image Viewer", gallery(), {}, true).failures,
            std::vector<std::string>{"apt-get is not installed"});
  EXPECT_TRUE(std::none_of(runner_.calls.begin(), runner_.calls.end(), [](const auto& call) {
    return call.program.ends_with("pkexec") || call.program.ends_with("/apt-get");
  })) << "nothing ran";
}

TEST_F(LinuxRemovalTest, AsTheAdministratorTheToolRunsWithoutThePrompt) {
  command::ScopedRootState root(true);
  answerGallery();
  runner_.answer(tool("apt-get") + " remove --yes -- " + kTarget, "");
  runner_.answer(kPresence, "", kExit1, "dpkg-query: no packages found matching " + kTarget + "\n");
  const auto result = uninstall_application("Image Viewer", gallery(), {}, true);
  EXPECT_EQ(result.removedPackage, kTarget);
  EXPECT_EQ(result.removalCommand, tool("apt-get") + " remove --yes -- " + kTarget);
  EXPECT_TRUE(result.removedPaths.empty());
  EXPECT_FALSE(called(removal()));
}

struct ToolCase {
  const char* label;
  std::string entry;
  std::vector<std::pair<std::string, command::CommandOutput>> answers;
  std::string removal;  // the one command that changes the system
};

// dpkg writes its reasons where apt-get's output goes; they are read from either stream.
TEST_F(LinuxRemovalTest, DpkgsReasonsAreReadFromTheToolsOutput) {
  command::ScopedRootState root(true);
  answerGallery();
  runner_.answer(tool("apt-get") + " remove --yes -- " + kTarget,
                 "Removing image-gallery (1.0~beta-2) ...\n"
                 "dpkg: dependency problems prevent removal of image-gallery:\n"
                 " photo-suite depends on image-gallery (>= 1.0).\n"
                 "\n"
                 "dpkg: error processing package image-gallery (--remove):\n"
                 " dependency problems - not removing\n",
                 kExit100, "E: Sub-process /usr/bin/dpkg returned an error code (1)\n");
  runner_.answer(kPresence, "install ok installed\n");
  const auto result = uninstall_application("Image Viewer", gallery(), {}, true);
  EXPECT_EQ(result.failures,
            (std::vector<std::string>{
                "dpkg: dependency problems prevent removal of image-gallery: photo-suite depends "
                "on image-gallery (>= 1.0).",
                "dpkg: error processing package image-gallery (--remove): dependency problems - "
                "not removing",
                "apt-get: E: Sub-process /usr/bin/dpkg returned an error code (1)"}));
  EXPECT_EQ(result.failedCount, 1u);
  EXPECT_EQ(result.removedCount, 0u);
}

TEST_F(LinuxRemovalTest, EachKindRunsItsOwnRemovalAndAsksItsOwnTool) {
  dir_.write("root/usr/bin/dnf", "", true);
  const auto snapEntry = system("var/lib/snapd/desktop/applications/chat-app_chat-app.desktop");
  const auto paint = system("var/lib/flatpak/exports/share/applications/org.example.Paint.desktop");
  const auto editor = apps("org.example.Editor.desktop");
  const std::vector<ToolCase> cases{
      {"dnf",
       gallery(),
       {{kRpmQuery + gallery(), {"image-gallery\t1.0-2\tFedora Project\t524288\n", "", 0}},
        {"rpm -e --test -- image-gallery", {"", "", 0}},
        {"rpm -q -- image-gallery", {"package image-gallery is not installed\n", "", kExit1}}},
       tool("pkexec") + " " + tool("dnf") + " remove --assumeyes -- image-gallery"},
      {"pacman",
       editor,
       {{"pacman -Qo " + editor, {recorded("pacman_query_owners.txt"), "", 0}},
        {"pacman -Q -- example-editor",
         {"", "error: package 'example-editor' was not found\n", kExit1}}},
       tool("pkexec") + " " + tool("pacman") + " -R --noconfirm -- example-editor"},
      {"snap",
       snapEntry,
       {{kSnapList, {recorded("snap_list.txt"), "", 0}},
        {"snap list -- chat-app", {"", "error: no matching snaps installed\n", kExit1}}},
       tool("pkexec") + " " + tool("snap") + " remove -- chat-app"},
      {"system Flatpak",
       paint,
       {{kFlatpakList, {recorded("flatpak_list.txt"), "", 0}},
        {"flatpak info --system -- org.example.Paint",
         {"", "error: org.example.Paint/*unspecified*/*unspecified* not installed\n", kExit1}}},
       tool("flatpak") + " uninstall --system --assumeyes -- org.example.Paint"},
  };
  for (const auto& [label, entry, answers, removal] : cases) {
    runner_.answers.clear();
    runner_.calls.clear();
    for (const auto& [line, output] : answers) runner_.answers[line] = output;
    runner_.answer(removal, "");
    const auto result = uninstall_application(label, entry, {}, true);
    EXPECT_EQ(result.failures, std::vector<std::string>{}) << label;
    EXPECT_TRUE(result.removedPaths.empty()) << label;
    EXPECT_EQ(result.removalCommand, removal) << label;
    EXPECT_TRUE(called(removal)) << label;
  }
}

// Passes every command to the fake, and takes a folder away when one command runs, as snap
// remove takes the snap's data in the home.
class TakingRunner final : public command::CommandRunner {
 public:
  TakingRunner(zts::FakeCommandRunner& answers, std::string line, fs::path taken)
      : answers_(answers), line_(std::move(line)), taken_(std::move(taken)) {}
  command::CommandResult run(const command::Command& command) override {
    if (zts::FakeCommandRunner::key(command) == line_) fs::remove_all(taken_);
    return answers_.run(command);
  }

 private:
  zts::FakeCommandRunner& answers_;
  std::string line_;
  fs::path taken_;
};

TEST_F(LinuxRemovalTest, DataTheToolTookAlongIsNeitherRemovedAgainNorMissing) {
  const auto entry = system("var/lib/snapd/desktop/applications/chat-app_chat-app.desktop");
  const auto removal = tool("pkexec") + " " + tool("snap") + " remove -- chat-app";
  const auto snapData = (home_ / "snap/chat-app").string();
  leftover("snap/chat-app/42/settings");
  const auto config = leftover(".config/chat-app");
  runner_.answer(kSnapList, recorded("snap_list.txt"));
  runner_.answer(removal, "chat-app removed\n");
  runner_.answer("snap list -- chat-app", "", kExit1, "error: no matching snaps installed\n");
  TakingRunner taking(runner_, removal, snapData);
  command::ScopedCommandRunner guard(taking);

  const auto result = uninstall_application("Chat", entry, {snapData, config}, true);
  EXPECT_EQ(result.failures, std::vector<std::string>{});
  EXPECT_EQ(result.removedPaths, (std::vector<std::string>{config}));
  EXPECT_EQ(result.removedPackage, "chat-app");
  EXPECT_EQ(result.freedBytes, 3000u + 10);
}

TEST_F(LinuxRemovalTest, ADependentPackageStopsAnRpmRemovalWithRpmsOwnWords) {
  dir_.write("root/usr/bin/zypper", "", true);
  runner_.answer(kRpmQuery + gallery(), "image-gallery\t1.0-2\tOpenSUSE\t524288\n");
  runner_.answer("rpm -e --test -- image-gallery", "", kExit1,
                 "error: Failed dependencies:\n\timage-gallery is needed by (installed) "
                 "gallery-plugins-1.0-1.noarch\n");
  EXPECT_EQ(uninstall_application("Image Viewer", gallery(), {}, true).failures,
            std::vector<std::string>{"rpm: error: Failed dependencies: image-gallery is needed by "
                                     "(installed) gallery-plugins-1.0-1.noarch"});
}

TEST_F(LinuxRemovalTest, AUserFlatpakIsLeftToFlatpakAndItsDataGoesAfterwards) {
  const auto entry =
      dir_.write("home/.local/share/flatpak/exports/share/applications/org.example.Notes.desktop",
                 "[Desktop Entry]\nType=Application\nName=Notes\nX-Flatpak=org.example.Notes\n"
                 "Exec=/usr/bin/flatpak run org.example.Notes\n");
  dir_.write("home/.local/share/flatpak/app/org.example.Notes/x86_64/stable/active/files/bin/notes",
             "binary");
  const auto installation = home_ / ".local/share/flatpak";
  const auto before = tree(installation);
  leftover(".var/app/org.example.Notes/config/notes.conf");
  const auto dataFolder = (home_ / ".var/app/org.example.Notes").string();
  const auto inside = (installation / "app/org.example.Notes").string();
  const auto uninstall = tool("flatpak") + " uninstall --user --assumeyes -- org.example.Notes";
  runner_.answer(kFlatpakList, "org.example.Notes\t1.0\t2.0 MB\n");
  runner_.answer(uninstall, "Uninstalling org.example.Notes\n");
  runner_.answer("flatpak info --user -- org.example.Notes", "", kExit1,
                 "error: org.example.Notes/*unspecified*/*unspecified* not installed\n");

  const auto result = uninstall_application("Notes", entry.string(), {dataFolder, inside}, true);
  EXPECT_EQ(result.removedPaths, (std::vector<std::string>{dataFolder}));
  EXPECT_EQ(result.removedPackage, "org.example.Notes");
  EXPECT_EQ(result.removalCommand, uninstall);
  EXPECT_EQ(result.failures,
            std::vector<std::string>{"\tBlocked: " + inside + " (managed by Flatpak)"});
  EXPECT_EQ(result.freedBytes, 2'000'000u + 10);
  EXPECT_EQ(tree(installation), before) << "only flatpak changes its installation";
  EXPECT_EQ(trash_.moved, std::vector<std::string>{dataFolder});
  EXPECT_TRUE(called(uninstall));
  EXPECT_TRUE(std::none_of(runner_.calls.begin(), runner_.calls.end(),
                           [](const auto& call) { return call.program.ends_with("pkexec"); }));
}

TEST_F(LinuxRemovalTest, AnAppImageAndItsLauncherGoToTheTrashWithTheirRecords) {
  zt::platform::FreedesktopTrash homeTrash({.homeTrash = home_ / ".local/share/Trash"});
  zt::platform::ScopedTrash realTrash(homeTrash);
  const auto launcher = user(".local/share/applications/appimagekit_sketch.desktop");
  const auto image = contents(sketch_);
  const auto launcherBytes = fs::file_size(launcher);

  const auto result = zt::operations::uninstall_app("Sketch", launcher, {}, true);
  EXPECT_EQ(result.failures, std::vector<std::string>{});
  EXPECT_EQ(result.removedPaths, (std::vector<std::string>{launcher, sketch_.string()}));
  EXPECT_EQ(result.freedBytes, 4000u + launcherBytes);
  EXPECT_FALSE(fs::exists(sketch_));
  EXPECT_FALSE(fs::exists(launcher));
  const auto trash = home_ / ".local/share/Trash";
  EXPECT_EQ(contents(trash / "files/Sketch-2.1-x86_64.AppImage"), image);
  EXPECT_TRUE(fs::exists(trash / "files/appimagekit_sketch.desktop"));
  for (const auto& [name, original] : {std::pair{"Sketch-2.1-x86_64.AppImage", sketch_.string()},
                                       std::pair{"appimagekit_sketch.desktop", launcher}}) {
    const auto info = contents(trash / "info" / (std::string(name) + ".trashinfo"));
    EXPECT_TRUE(info.starts_with("[Trash Info]\nPath=")) << name;
    EXPECT_NE(info.find("DeletionDate="), std::string::npos) << name;
    EXPECT_NE(info.find(original.substr(original.rfind('/'))), std::string::npos) << name;
  }
  EXPECT_TRUE(runner_.calls.empty()) << "an AppImage needs no tool";
}

TEST_F(LinuxRemovalTest, AnAppImageThatCannotGoKeepsItsLauncher) {
  const auto launcher = user(".local/share/applications/appimagekit_sketch.desktop");
  trash_.refused.insert(sketch_.string());
  const auto result = uninstall_application("Sketch", launcher, {leftover(".config/sketch")}, true);
  EXPECT_EQ(result.failures,
            std::vector<std::string>{sketch_.string() + ": Operation not permitted"});
  EXPECT_TRUE(fs::exists(sketch_));
  EXPECT_TRUE(fs::exists(launcher));
  EXPECT_TRUE(trash_.moved.empty());
}

TEST_F(LinuxRemovalTest, WhatNothingAccountsForAndThisProgramItselfAreRefused) {
  const auto tool = apps("kde/tool.desktop");
  runner_.answer(kDpkgSearch + tool, "", kExit1, "dpkg-query: no path found matching pattern\n");
  const auto config = leftover(".config/tool");
  const auto unplanned = uninstall_application("Kde Tool", tool, {config}, true);
  EXPECT_EQ(unplanned.failures,
            std::vector<std::string>{"\tBlocked: " + tool + " (no removal plan)"});
  EXPECT_TRUE(fs::exists(tool));
  EXPECT_TRUE(fs::exists(config));

  answerGallery();
  const auto own = roots_.ownExecutable->string();
  runner_.answer(kDpkgSearch + own, "image-gallery:amd64: " + own + "\n");
  const auto result = uninstall_application("Image Viewer", gallery(), {config}, true);
  EXPECT_EQ(result.failures,
            std::vector<std::string>{"\tBlocked: " + gallery() + " (Zelmor Tarvo itself)"});
  EXPECT_FALSE(called(removal()));
}

TEST(PrivilegedNames, OnlyPlainNamesReachATool) {
  for (const auto* name : {"image-gallery", "image-gallery:amd64", "libstdc++6", "org.gnome.Maps",
                           "chat-app_beta", "1password", "foo~bar@x"}) {
    EXPECT_TRUE(plausible_package_name(name)) << name;
  }
  for (const auto* name :
       {"", "-rf", "--purge", ".hidden", "a b", "a;b", "a$(x)", "a/b", "a\nb", "a'b", "a\tb"}) {
    EXPECT_FALSE(plausible_package_name(name)) << name;
  }
  EXPECT_FALSE(plausible_package_name(std::string(256, 'a')));
}

}  // namespace
