// The Linux installed-applications scan and removal plan over a fixture system root and home,
// with the package tools answered from recorded output.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "apps/app_roots.h"
#include "apps/installed_apps.h"
#include "apps/installed_apps_cache.h"
#include "apps/linux_installed_apps.h"
#include "apps/linux_removal.h"
#include "apps/package_owners.h"
#include "apps_test_support.h"
#include "engines/apps_engine.h"
#include "linux_apps_fixture.h"
#include "support/fake_command_runner.h"
#include "support/fake_environment.h"
#include "zt_bridge/operation_handlers.h"

namespace {

using namespace zt::testing::linux_apps;

TEST_F(LinuxAppsTest, ListsEveryShownEntryWithWhatItsSourceTells) {
  answerDebian();
  const auto found = scan_linux_applications();
  const std::vector<bridge::InstalledAppData> expected{
      record("Chat", "chat-app_chat-app",
             system("var/lib/snapd/desktop/applications/chat-app_chat-app.desktop"), "0.9.3", 3000,
             AppSource::Snap, "chatcorp"),
      record("Image Viewer", "gallery", apps("gallery.desktop"), "1.0~beta-2", 512 * 1024,
             AppSource::Package, "Ann Example"),
      record("Kde Tool", "kde-tool", apps("kde/tool.desktop"), "", 0, AppSource::Direct),
      record("My Backup", "my-backup", user(".local/share/applications/my-backup.desktop"), "", 0,
             AppSource::Direct),
      record("Notes", "notes", system("opt/extra/share/applications/notes.desktop"), "", 0,
             AppSource::Direct),
      record("Paint", "org.example.Paint",
             system("var/lib/flatpak/exports/share/applications/org.example.Paint.desktop"), "4.1",
             12'500'000, AppSource::Flatpak),
      record("Sketch", "appimagekit_sketch",
             user(".local/share/applications/appimagekit_sketch.desktop"), "2.1", 4000,
             AppSource::Direct),
      record("Text Editor", "org.example.Editor", apps("org.example.Editor.desktop"), "3.2.1-1",
             2048 * 1024, AppSource::Package, "Example Editor Team"),
      record("Tool", "", tool_.string(), "", 1500, AppSource::Direct),
  };
  EXPECT_EQ(found, expected);
  // One query for every entry's owner and one for every owner's details, never one per entry.
  EXPECT_EQ(callLines(),
            (std::vector<std::string>{kDpkgSearch + systemEntries(),
                                      kDpkgStatus + "image-gallery:amd64 example-editor",
                                      kFlatpakList, kSnapList}));
  EXPECT_EQ(runner_.calls.front().environment.front().name, "LC_ALL");
}

TEST_F(LinuxAppsTest, AnRpmSystemReadsOwnersAndDetailsInOneQuery) {
  runner_.answer(kRpmQuery + systemEntries(), recorded("rpm_query_owners.txt"));
  const auto found = scan_linux_applications();
  const auto editor = std::find_if(found.begin(), found.end(),
                                   [](const auto& app) { return app.name == "Text Editor"; });
  ASSERT_NE(editor, found.end());
  EXPECT_EQ(*editor, record("Text Editor", "org.example.Editor", apps("org.example.Editor.desktop"),
                            "3.2.1-1.fc39", 2097152, AppSource::Package));
  EXPECT_EQ(found[1], record("Image Viewer", "gallery", apps("gallery.desktop"), "1.0-2.fc39",
                             524288, AppSource::Package, "Fedora Project"));
  EXPECT_EQ(found[2].source, static_cast<std::uint8_t>(AppSource::Direct));  // not owned
  EXPECT_EQ(std::count_if(runner_.calls.begin(), runner_.calls.end(),
                          [](const auto& call) { return call.program == "rpm"; }),
            1);
}

TEST_F(LinuxAppsTest, AnArchSystemAsksPacmanForOwnersThenDetails) {
  runner_.answer("pacman -Qo " + systemEntries(), recorded("pacman_query_owners.txt"), 1 << 8);
  runner_.answer("pacman -Qi image-gallery example-editor", recorded("pacman_query_info.txt"));
  const auto found = scan_linux_applications();
  EXPECT_EQ(found[1], record("Image Viewer", "gallery", apps("gallery.desktop"), "1.0-2", 1572864,
                             AppSource::Package, "Ann Example"));
  EXPECT_EQ(found[7],
            record("Text Editor", "org.example.Editor", apps("org.example.Editor.desktop"),
                   "3.2.1-1", 524288, AppSource::Package, "Unknown Packager"));
}

TEST_F(LinuxAppsTest, WithoutThePackageToolsEntriesAreListedWithWhatTheyTellThemselves) {
  // No dpkg-query, rpm, pacman, flatpak or snap: nothing is answered.
  const auto found = scan_linux_applications();
  ASSERT_EQ(found.size(), 9u);
  EXPECT_EQ(found[0], record("Chat", "chat-app_chat-app",
                             system("var/lib/snapd/desktop/applications/chat-app_chat-app.desktop"),
                             "", 0, AppSource::Snap));
  EXPECT_EQ(found[1].source, static_cast<std::uint8_t>(AppSource::Direct));
  EXPECT_EQ(found[5].source, static_cast<std::uint8_t>(AppSource::Flatpak));
  EXPECT_EQ(found[5].version, "");
  EXPECT_EQ(found[6].size, 4000u);  // the AppImage's own size needs no tool
}

TEST_F(LinuxAppsTest, TheUsersDataFolderAndDataDirsDecideWhichEntryOfAnIdCounts) {
  env_.variables["XDG_DATA_HOME"] = (dir_.path() / "data").string();
  env_.variables.erase("XDG_DATA_DIRS");  // /usr/local/share:/usr/share
  dir_.write("data/applications/org.example.Editor.desktop",
             "[Desktop Entry]\nType=Application\nName=My Editor\n");
  dir_.write("root/usr/local/share/applications/gallery.desktop",
             "[Desktop Entry]\nType=Application\nName=Local Gallery\nNoDisplay=true\n");
  std::vector<std::string> names;
  for (const auto& app : scan_linux_applications()) names.push_back(app.name);
  // The home's own folder now lies elsewhere, /opt/extra is no longer named, the user's
  // editor hides the system one and a hidden entry in /usr/local hides the gallery below it.
  // Without the home's launcher the Sketch AppImage is listed by its file name.
  EXPECT_EQ(names,
            (std::vector<std::string>{"Chat", "Kde Tool", "My Editor", "Paint", "Shadowed Notes",
                                      "Shadowed System App", "Sketch-2.1-x86_64", "Tool"}));
}

TEST_F(LinuxAppsTest, TheQuickIdentityScanRunsNoCommand) {
  const auto identities = enumerate_linux_app_identities();
  EXPECT_TRUE(runner_.calls.empty());
  ASSERT_EQ(identities.size(), 10u);  // the application the user hid is still there
  const auto editor = std::find_if(identities.begin(), identities.end(), [](const auto& identity) {
    return identity.name == "Text Editor";
  });
  ASSERT_NE(editor, identities.end());
  EXPECT_EQ(*editor, (InstalledAppIdentity{"Text Editor", "org.example.Editor", "example-editor",
                                           apps("org.example.Editor.desktop")}));
  EXPECT_EQ(identities.back(), (InstalledAppIdentity{"Tool", "", "", tool_.string()}));
}

struct PlanCase {
  const char* label;
  std::string path;
  std::optional<LinuxRemovalPlan> plan;
};

LinuxRemovalPlan planOf(RemovalKind kind, std::string target,
                        std::optional<fs::path> launcher = std::nullopt) {
  return {kind, std::move(target), false, std::move(launcher)};
}

TEST_F(LinuxAppsTest, ThePlanNamesWhatInstalledTheApplication) {
  const auto missingImage = dir_.write("home/.local/share/applications/gone.desktop",
                                       "[Desktop Entry]\nType=Application\nName=Gone\n"
                                       "Exec=" +
                                           user("Applications/Gone.AppImage") + "\n");
  const auto namedSnap = dir_.write("home/.local/share/applications/snap-copy.desktop",
                                    "[Desktop Entry]\nType=Application\nName=Copy\n"
                                    "X-SnapInstanceName=chat-app_beta\n");
  const auto optionSnap = dir_.write("home/.local/share/applications/snap-option.desktop",
                                     "[Desktop Entry]\nType=Application\nName=Odd\n"
                                     "X-SnapInstanceName=--purge\n");
  const auto spacedFlatpak = dir_.write("home/.local/share/applications/flatpak-odd.desktop",
                                        "[Desktop Entry]\nType=Application\nName=Odd\n"
                                        "X-Flatpak=org.example.Paint; rm -rf ~\n");
  const auto launcher = user(".local/share/applications/appimagekit_sketch.desktop");
  const std::vector<PlanCase> cases{
      {"a multi-arch package", apps("gallery.desktop"),
       planOf(RemovalKind::Deb, "image-gallery:amd64")},
      {"a package with a diversion", apps("org.example.Editor.desktop"),
       planOf(RemovalKind::Deb, "example-editor")},
      {"no owner", apps("kde/tool.desktop"), std::nullopt},
      {"the user's own entry", user(".local/share/applications/my-backup.desktop"), std::nullopt},
      {"a Flatpak", system("var/lib/flatpak/exports/share/applications/org.example.Paint.desktop"),
       planOf(RemovalKind::Flatpak, "org.example.Paint")},
      {"a snap", system("var/lib/snapd/desktop/applications/chat-app_chat-app.desktop"),
       planOf(RemovalKind::Snap, "chat-app")},
      {"a snap's entry copied elsewhere", namedSnap.string(),
       planOf(RemovalKind::Snap, "chat-app_beta")},
      {"a snap name that reads as an option", optionSnap.string(), std::nullopt},
      {"a Flatpak id with shell words", spacedFlatpak.string(), std::nullopt},
      {"an AppImage's launcher", launcher,
       planOf(RemovalKind::AppImage, sketch_.string(), fs::path(launcher))},
      {"a launcher whose AppImage is gone", missingImage.string(), std::nullopt},
      {"an AppImage", tool_.string(), planOf(RemovalKind::AppImage, tool_.string())},
      {"a missing AppImage", user("Applications/Gone.AppImage"), std::nullopt},
      {"a missing entry", apps("missing.desktop"), std::nullopt},
      {"no path", "", std::nullopt},
  };
  for (const auto& [label, path, plan] : cases) {
    runner_.answer(kDpkgSearch + path, recorded("dpkg_query_search.txt"), 1 << 8);
    EXPECT_EQ(linux_removal_plan(path), plan) << label;
  }
  // The copied entries lie outside both Flatpak installations: flatpak says whose it is.
  EXPECT_TRUE(std::none_of(runner_.calls.begin(), runner_.calls.end(), [](const auto& call) {
    return call.program != "flatpak" && (call.program != "dpkg-query" || call.args.front() != "-S");
  })) << "the plan asks for the owner only";
}

TEST_F(LinuxAppsTest, AFlatpaksInstallationComesFromItsExportFolderOrFromFlatpak) {
  const auto user = dir_.write(
      "home/.local/share/flatpak/exports/share/applications/"
      "org.example.Notes.desktop",
      "[Desktop Entry]\nType=Application\nName=Notes\n"
      "X-Flatpak=org.example.Notes\n");
  const auto copied = dir_.write("home/.local/share/applications/paint-copy.desktop",
                                 "[Desktop Entry]\nType=Application\nName=Paint\n"
                                 "X-Flatpak=org.example.Paint\n");
  EXPECT_TRUE(linux_removal_plan(user.string())->userInstallation);
  EXPECT_FALSE(linux_removal_plan(copied.string())->userInstallation);
  runner_.answer("flatpak info --user -- org.example.Paint", "Ref: app/org.example.Paint\n");
  EXPECT_TRUE(linux_removal_plan(copied.string())->userInstallation);
  EXPECT_FALSE(linux_removal_plan(
                   system("var/lib/flatpak/exports/share/applications/org.example.Paint.desktop"))
                   ->userInstallation);
}

TEST_F(LinuxAppsTest, ThePlanTextCarriesTheCommandAsItWillRun) {
  runner_.answer(kDpkgSearch + apps("gallery.desktop"), recorded("dpkg_query_search.txt"));
  const auto paint = system("var/lib/flatpak/exports/share/applications/org.example.Paint.desktop");
  EXPECT_EQ(linux_uninstall_plan_of(apps("gallery.desktop")),
            "deb:image-gallery:amd64\n" + tool("pkexec") + " " + tool("apt-get") +
                " remove --yes -- image-gallery:amd64");
  EXPECT_EQ(linux_uninstall_plan_of(paint),
            "flatpak:org.example.Paint\n" + tool("flatpak") +
                " uninstall --system --assumeyes -- org.example.Paint");
  EXPECT_EQ(linux_uninstall_plan_of(
                system("var/lib/snapd/desktop/applications/chat-app_chat-app.desktop")),
            "snap:chat-app\n" + tool("pkexec") + " " + tool("snap") + " remove -- chat-app");
  EXPECT_EQ(linux_uninstall_plan_of(tool_.string()), "appimage:" + tool_.string());
  {
    command::ScopedRootState root(true);
    EXPECT_EQ(
        linux_uninstall_plan_of(apps("gallery.desktop")),
        "deb:image-gallery:amd64\n" + tool("apt-get") + " remove --yes -- image-gallery:amd64");
  }
  // Without the tools on the path the line still says what would run.
  env_.variables["PATH"] = "/nonexistent";
  EXPECT_EQ(linux_uninstall_plan_of(apps("gallery.desktop")),
            "deb:image-gallery:amd64\npkexec apt-get remove --yes -- image-gallery:amd64");
}

TEST_F(LinuxAppsTest, AnRpmPlanNamesTheInstalledRemovalTool) {
  const auto gallery = apps("gallery.desktop");
  runner_.answer(kRpmQuery + gallery, "image-gallery\t1.0-2\tFedora Project\t524288\n");
  EXPECT_EQ(linux_removal_plan(gallery), std::nullopt) << "neither dnf nor zypper";
  dir_.write("root/usr/bin/zypper", "", true);
  EXPECT_EQ(linux_removal_plan(gallery), planOf(RemovalKind::Zypper, "image-gallery"));
  dir_.write("root/usr/bin/dnf", "", true);
  EXPECT_EQ(linux_removal_plan(gallery), planOf(RemovalKind::Dnf, "image-gallery"));
}

TEST_F(LinuxAppsTest, APacmanPlanNamesThePackage) {
  const auto editor = apps("org.example.Editor.desktop");
  runner_.answer("pacman -Qo " + editor, recorded("pacman_query_owners.txt"));
  EXPECT_EQ(linux_removal_plan(editor), planOf(RemovalKind::Pacman, "example-editor"));
}

TEST_F(LinuxAppsTest, TheOperationAnswersThePlan) {
  const auto gallery = apps("gallery.desktop");
  runner_.answer(kDpkgSearch + gallery, recorded("dpkg_query_search.txt"));
  EXPECT_EQ(zt::operations::linux_uninstall_plan(gallery), linux_uninstall_plan_of(gallery));
  EXPECT_TRUE(
      zt::operations::linux_uninstall_plan(gallery)->starts_with("deb:image-gallery:amd64\n"));
  EXPECT_EQ(zt::operations::linux_uninstall_plan(std::string("/a\0b.AppImage", 13)), std::nullopt);
}

// What menu editors leave in the user's folder: a copy of a packaged entry with its name
// edited, a copy that hides it (NoDisplay or Hidden), a copy of an entry no package owns. The
// copy decides how the application reads; the entry it overrides who installed it.
TEST_F(LinuxAppsTest, AUsersCopyOfAnEntryKeepsThePackageThatInstalledIt) {
  const auto local = [&](const std::string& name, const std::string& body) {
    return dir_.write("home/.local/share/applications/" + name,
                      "[Desktop Entry]\nType=Application\n" + body);
  };
  const auto edited = local("org.example.Editor.desktop", "Name=My Editor\nExec=example-editor\n");
  const auto hidden =
      local("gallery.desktop", "Name=Image Viewer\nExec=viewer %U\nNoDisplay=true\n");
  const auto unowned = local("kde-tool.desktop", "Name=Kde Tool\nExec=kde-tool\nHidden=true\n");
  const auto searched = apps("gallery.desktop") + " " + apps("kde/tool.desktop") + " " +
                        apps("org.example.Editor.desktop") + " " + apps("shadowed.desktop") + " " +
                        system("opt/extra/share/applications/notes.desktop");
  runner_.answer(kDpkgSearch + searched, recorded("dpkg_query_search.txt"), 1 << 8);
  runner_.answer(kDpkgStatus + "image-gallery:amd64 example-editor",
                 recorded("dpkg_query_status.txt"));
  std::vector<bridge::InstalledAppData> packaged;
  for (const auto& app : scan_linux_applications()) {
    if (app.source == static_cast<std::uint8_t>(AppSource::Package)) packaged.push_back(app);
    EXPECT_NE(app.name, "Kde Tool") << "a hidden entry that no package owns stays hidden";
  }
  EXPECT_EQ(packaged, (std::vector<bridge::InstalledAppData>{
                          record("Image Viewer", "gallery", hidden.string(), "1.0~beta-2",
                                 512 * 1024, AppSource::Package, "Ann Example"),
                          record("My Editor", "org.example.Editor", edited.string(), "3.2.1-1",
                                 2048 * 1024, AppSource::Package, "Example Editor Team"),
                      }));

  const struct {
    const char* label;
    fs::path copy;
    std::string overridden;
    std::optional<LinuxRemovalPlan> plan;
  } cases[] = {
      {"an edited copy", edited, apps("org.example.Editor.desktop"),
       planOf(RemovalKind::Deb, "example-editor")},
      {"a hidden copy", hidden, apps("gallery.desktop"),
       planOf(RemovalKind::Deb, "image-gallery:amd64")},
      {"a copy of an entry no package owns", unowned, apps("kde/tool.desktop"), std::nullopt},
  };
  for (const auto& c : cases) {
    runner_.answer(kDpkgSearch + c.overridden, recorded("dpkg_query_search.txt"), 1 << 8);
    EXPECT_EQ(linux_removal_plan(c.copy.string()), c.plan) << c.label;
  }
  const auto identities = enumerate_linux_app_identities();
  EXPECT_TRUE(std::any_of(identities.begin(), identities.end(), [&](const auto& identity) {
    return identity.path == hidden.string();
  })) << "a hidden copy's application is still installed";
}

// The user's own launcher whose program is gone (a copy kept after its package was removed)
// launches nothing: it is no application, renamed or not; one whose program is there stays.
TEST_F(LinuxAppsTest, AUsersLauncherWhoseProgramIsGoneIsNoApplication) {
  answerDebian();
  dir_.write("home/.local/share/applications/zaf-note.desktop",
             "[Desktop Entry]\nType=Application\nName=My Renamed Note\nExec=zaf-note %F\n");
  dir_.write("home/.local/share/applications/gone-tool.desktop",
             "[Desktop Entry]\nType=Application\nName=Gone Tool\nExec=/opt/gone/tool\n");
  dir_.write("home/.local/share/applications/zaf-draw.desktop",
             "[Desktop Entry]\nType=Application\nName=Draw\nExec=zaf-draw\n");
  dir_.write("root/usr/bin/zaf-draw", "", true);
  std::vector<std::string> names;
  for (const auto& app : scan_linux_applications()) names.push_back(app.name);
  EXPECT_EQ(std::count(names.begin(), names.end(), "My Renamed Note"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Gone Tool"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Draw"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "My Backup"), 1);
}

// The launcher of a -common package: its program lies in another package, which apt removes
// alone, so that one is removed. Where the program's package would take others along (a suite's
// shared package), the launcher's own package is the one that goes.
TEST_F(LinuxAppsTest, ThePlanRemovesThePackageThatHoldsTheLaunchersProgram) {
  dir_.write("root/usr/bin/vim.basic", "", true);
  fs::create_symlink("vim.basic", root_ / "usr/bin/vim");  // as the alternatives link leads
  const auto vim =
      dir_.write("root/usr/share/applications/vim.desktop",
                 "[Desktop Entry]\nType=Application\nName=Vim\nExec=vim %F\nTerminal=true\n");
  dir_.write("root/usr/bin/office", "", true);
  const auto writer = dir_.write("root/usr/share/applications/office-writer.desktop",
                                 "[Desktop Entry]\nType=Application\nName=Writer\n"
                                 "Exec=env OFFICE_THEME=dark office --writer %U\n");
  const struct {
    const char* label;
    fs::path entry;
    std::string searched;
    std::string owners;
    LinuxRemovalPlan plan;
  } cases[] = {
      {"a -common package's launcher", vim,
       system("usr/bin/vim") + " " + system("usr/bin/vim.basic") + " " + vim.string(),
       "vim: " + system("usr/bin/vim.basic") + "\nvim-common: " + vim.string() + "\n",
       planOf(RemovalKind::Deb, "vim")},
      {"a suite's shared program", writer, system("usr/bin/office") + " " + writer.string(),
       "office-common: " + system("usr/bin/office") + "\noffice-writer: " + writer.string() + "\n",
       planOf(RemovalKind::Deb, "office-writer")},
  };
  runner_.answer("apt-get -s remove -- vim", "Remv vim [2:9.0.1378-2]\n");
  runner_.answer("apt-get -s remove -- office-common",
                 "Remv office-calc [7.4-1]\nRemv office-writer [7.4-1]\n"
                 "Remv office-common [7.4-1]\n");
  runner_.answer("apt-get -s remove -- office-writer", "Remv office-writer [7.4-1]\n");
  for (const auto& c : cases) {
    runner_.answer(kDpkgSearch + c.searched, c.owners, 1 << 8,
                   "dpkg-query: no path found matching pattern " + system("usr/bin/vim") + "\n");
    EXPECT_EQ(linux_removal_plan(c.entry.string()), c.plan) << c.label;
  }
  EXPECT_EQ(linux_uninstall_plan_of(vim.string()),
            "deb:vim\n" + tool("pkexec") + " " + tool("apt-get") + " remove --yes -- vim");
}

// A package built by hand often has no Installed-Size: the list gives it what its files hold,
// each file once (a second name of one adds nothing), never a folder, a link or a file gone.
TEST_F(LinuxAppsTest, APackageWithoutAnInstalledSizeIsAsLargeAsTheFilesItLists) {
  answerDebian();
  const auto program = dir_.write("root/usr/bin/image-gallery", std::string(3000, 'g'));
  const auto data = dir_.write("root/usr/share/image-gallery/data.bin", std::string(700, 'd'));
  fs::create_hard_link(program, dir_.path() / "root/usr/bin/gallery-again");
  fs::create_symlink(program, dir_.path() / "root/usr/bin/gallery");
  runner_.answer(kDpkgStatus + "image-gallery:amd64 example-editor",
                 "example-editor\t3.2.1-1\tExample Editor Team <team@example.org>\t2048\n"
                 "image-gallery\t1.0~beta-2\tAnn Example <ann@example.org>\t\n");
  runner_.answer("dpkg-query -L -- image-gallery",
                 "/.\n" + system("usr") + "\n" + program.string() + "\n" +
                     system("usr/bin/gallery-again") + "\n" + system("usr/bin/gallery") + "\n" +
                     data.string() + "\n" + system("usr/share/image-gallery/gone.png") + "\n" +
                     "diverted by other to: " + system("usr/share/x.distrib") + "\n");
  const auto found = scan_linux_applications();
  const auto gallery = std::find_if(found.begin(), found.end(),
                                    [](const auto& app) { return app.bundleId == "gallery"; });
  ASSERT_NE(gallery, found.end());
  EXPECT_EQ(gallery->size, 3000u + 700u);
  const auto calls = callLines();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "dpkg-query -L -- image-gallery"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "dpkg-query -L -- example-editor"), 0);
}

TEST(PackageToolOutput, DpkgSearchKeepsTheFirstOwnerAndSkipsDiversions) {
  const auto owners = parse_dpkg_search(
      "diversion by a from: /usr/bin/x\n"
      "libfoo:amd64, libfoo:i386: /usr/share/applications/foo.desktop\n"
      "bar: /usr/share/applications/with: colon.desktop\n"
      "no separator here\n");
  EXPECT_EQ(owners, (std::map<std::string, std::string>{
                        {"/usr/share/applications/foo.desktop", "libfoo:amd64"},
                        {"/usr/share/applications/with: colon.desktop", "bar"}}));
}

TEST(PackageToolOutput, DpkgStatusGivesBytesAndTheMaintainersName) {
  const auto packages = parse_dpkg_status(
      "vim-common\t2:9.0.1378-2\tDebian Vim Maintainers <team+vim@tracker.debian.org>\t245\n"
      "odd\t1.0\tNo Mail\t\n"
      "short\t1.0\n");
  EXPECT_EQ(
      packages,
      (std::map<std::string, PackageRecord>{
          {"vim-common", {"vim-common", "2:9.0.1378-2", "Debian Vim Maintainers", 245 * 1024}},
          {"odd", {"odd", "1.0", "No Mail", 0}}}));
}

TEST(PackageToolOutput, RpmLinesThatDoNotLineUpWithTheFilesGiveNoOwners) {
  // A file owned by two packages prints two lines: no line can be trusted to its file.
  EXPECT_TRUE(parse_rpm_owners("a\t1-1\tV\t1\nb\t1-1\tV\t1\n", {"/x.desktop"}).empty());
  EXPECT_EQ(parse_rpm_owners("a\t1-1\tV\t10\n", {"/x.desktop"}).at("/x.desktop"),
            (PackageRecord{"a", "1-1", "V", 10}));
}

TEST(PackageToolOutput, SizesOfTheBundleListsBecomeBytes) {
  struct Case {
    std::string size;
    std::uint64_t bytes;
  };
  for (const auto& [size, bytes] : std::vector<Case>{{"12.5 MB", 12'500'000},
                                                     {"1.2\xc2\xa0GB", 1'200'000'000},
                                                     {"980.1 kB", 980'100},
                                                     {"512 bytes", 512},
                                                     {"1 byte", 1},
                                                     {"12,5 MB", 0},
                                                     {"lots", 0}}) {
    const auto list = parse_flatpak_list("Application ID\tVersion\tSize\nid\t1\t" + size + "\n");
    ASSERT_EQ(list.size(), 1u) << size;
    EXPECT_EQ(list.at("id").bytes, bytes) << size;
  }
  const auto info = parse_pacman_info(
      "Name : a\nInstalled Size : 2.00 GiB\n\nName : b\n"
      "Installed Size : 10 B\n");
  EXPECT_EQ(info.at("a").bytes, 2ull << 30);
  EXPECT_EQ(info.at("b").bytes, 10u);
}

TEST(PackageToolOutput, SnapListDropsTheHeaderAndThePublishersMarks) {
  const auto snaps = parse_snap_list(zts::apps_fixture("recorded/snap_list.txt"));
  EXPECT_EQ(snaps.size(), 3u);
  EXPECT_EQ(snaps.at("chat-app"), (BundleRecord{"0.9.3", "chatcorp", 0, "42"}));
  EXPECT_EQ(snaps.at("local-app").publisher, "");
}

TEST(PackageToolOutput, DpkgPatternsMatchTheirPathLiterally) {
  EXPECT_EQ(dpkg_literal("/usr/share/applications/a[1]*?\\.desktop"),
            "/usr/share/applications/a\\[1\\]\\*\\?\\\\.desktop");
  EXPECT_EQ(publisher_name("  Ann Example <ann@example.org>"), "Ann Example");
  EXPECT_EQ(publisher_name("<only@mail>"), "");
}

}  // namespace
