#include "apps/leftovers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "apps/app_roots.h"
#include "apps/installed_apps_cache.h"
#include "apps/leftover_matching.h"
#include "apps/linux_leftovers.h"
#include "apps_test_support.h"
#include "cleaner/scan_context.h"
#include "engines/apps_engine.h"
#include "support/fake_command_runner.h"
#include "support/fake_environment.h"

namespace {

using namespace zt::apps;
namespace zts = zt::testing;
namespace bridge = zt::bridge;
namespace command = zt::command;
using zts::apps_fixture;

using Identities = std::vector<InstalledAppIdentity>;

class LeftoversTest : public ::testing::Test {
 protected:
  LeftoversTest() : home_(dir_.mkdir("home").string()), runnerGuard_(runner_) {}

  std::filesystem::path lib(const std::string& relative) const {
    return dir_.path() / "home/Library" / relative;
  }
  void file(const std::string& relative, std::size_t bytes = 10) {
    dir_.write("home/Library/" + relative, std::string(bytes, 'x'));
  }
  void folder(const std::string& relative) { dir_.mkdir("home/Library/" + relative); }

  std::vector<std::string> found(const std::string& bundleId, const std::string& name,
                                 Identities identities = {}) {
    std::vector<std::string> relative;
    for (const auto& item :
         find_unclaimed_leftovers(make_leftover_query(bundleId, name, std::move(identities)))) {
      relative.push_back(std::filesystem::path(item.path).lexically_relative(lib("")).string());
    }
    return relative;
  }

  zts::TempDir dir_;
  zts::ScopedHome home_;
  zts::FakeCommandRunner runner_;
  command::ScopedCommandRunner runnerGuard_;
};

TEST_F(LeftoversTest, VisitsEachLibraryFolderWithItsOwnRule) {
  file("Application Support/Acme Photo/db.sqlite");
  file("Preferences/com.acme.photo.plist");
  file("Preferences/com.acme.photo");
  file("Caches/com.acme.photo/blob");
  file("Logs/acme photo.log");
  file("LaunchAgents/com.acme.photo.updater.plist");
  file("Containers/com.acme.photo/Data/x");
  file("Containers/com.acme.photo.helper/Data/x");
  file("Containers/com.acme.photohelper/Data/x");
  file("Containers/COM.ACME.PHOTO/Data/x");
  file("Containers/com.acme.photo.file");
  file("Group Containers/ABC.com.acme.photo/x");
  file("Saved Application State/com.acme.photo.savedState/window");
  file("Cookies/com.acme.photo.binarycookies");
  file("Logs/DiagnosticReports/Acme Photo_2024-01-01.ips");

  EXPECT_EQ(found("com.acme.photo", "Acme Photo"),
            (std::vector<std::string>{
                "Application Support/Acme Photo", "Preferences/com.acme.photo.plist",
                "Caches/com.acme.photo", "Logs/acme photo.log",
                "LaunchAgents/com.acme.photo.updater.plist", "Containers/com.acme.photo",
                "Containers/com.acme.photo.helper", "Group Containers/ABC.com.acme.photo",
                "Saved Application State/com.acme.photo.savedState",
                "Cookies/com.acme.photo.binarycookies",
                "Logs/DiagnosticReports/Acme Photo_2024-01-01.ips"}));
}

TEST_F(LeftoversTest, NothingWithoutAnIdentityOrAHome) {
  file("Application Support/anything/x");
  EXPECT_TRUE(found("", "").empty());
  zts::FakeEnvironment noHome;
  zt::platform::ScopedEnvironment guard(noHome);
  EXPECT_TRUE(find_leftovers(make_leftover_query("com.acme.photo", "Acme", {})).empty());
}

TEST_F(LeftoversTest, ReservedFolderNamesAreNeverLeftovers) {
  file("Application Support/Google/x");
  file("Caches/ APPLICATION SUPPORT /x");
  file("LaunchAgents/google");
  EXPECT_TRUE(found("com.google.google", "Google").empty());
}

TEST_F(LeftoversTest, ShortNamesAndBareBundleIdsClaimNothing) {
  file("Application Support/e/x");
  file("Application Support/Adobe Reader/x");
  file("Caches/com.other.app/x");
  file("Logs/everything.log");
  file("Group Containers/group.com.other/x");
  file("Cookies/com.other.cookies");
  // Only a folder named exactly like the application belongs to "e".
  EXPECT_EQ(found("com", "e"), std::vector<std::string>{"Application Support/e"});
  EXPECT_TRUE(found("com.other", "Ab").empty());
}

TEST_F(LeftoversTest, ContainsMatchesNeedWholeWords) {
  file("Logs/photographer.log");
  file("Logs/photo-2024.log");
  file("Caches/telephoto/x");
  file("Group Containers/group.com.acme.photos/x");
  EXPECT_EQ(found("com.acme.photo", "Photo"), (std::vector<std::string>{"Logs/photo-2024.log"}));
}

TEST_F(LeftoversTest, FolderThatAnotherApplicationFitsAsWellIsLeftAlone) {
  file("Application Support/com.acme.suite/x");
  file("Application Support/com.acme.photo/x");
  file("Application Support/Photo/x");
  file("Application Support/com.acme.photo.editor/x");
  const Identities others{{"Acme Suite", "com.acme.suite", "", "/Applications/Acme Suite.app"},
                          {"Photo", "org.other.photo", "", "/Applications/Photo.app"},
                          {"Editor", "com.acme.photo.editor", "", ""}};
  // "Photo" is the other application's own name and fits it as well as the target's id.
  EXPECT_EQ(found("com.acme.photo", "Acme Photo", others),
            (std::vector<std::string>{"Application Support/com.acme.photo"}));
}

TEST_F(LeftoversTest, WordsSharedWithAnotherApplicationDoNotMatchAlone) {
  file("Application Support/Acme/x");
  file("Application Support/photo-cache/x");
  const Identities others{{"Acme Draw", "com.acme.draw", "", ""}};
  EXPECT_EQ(found("com.acme.photo", "Acme Photo", others),
            (std::vector<std::string>{"Application Support/photo-cache"}));
  EXPECT_EQ(
      found("com.acme.photo", "Acme Photo"),
      (std::vector<std::string>{"Application Support/Acme", "Application Support/photo-cache"}));
}

TEST_F(LeftoversTest, SignatureGroupsAreReportedOnceAndOnlyWhenNoOtherAppDeclaresThem) {
  folder("Group Containers/ACME123.group.photo");
  folder("Group Containers/ACME123.com.acme.shared");
  folder("Group Containers/XYZ.com.acme.photo.group");
  runner_.answer("codesign -d --entitlements - --xml /Applications/Photo.app",
                 apps_fixture("recorded/codesign_groups.xml"));
  runner_.answer("codesign -d --entitlements - --xml /Applications/Suite.app",
                 apps_fixture("recorded/codesign_other_groups.xml"));
  const Identities installed{{"Photo", "com.acme.photo", "", "/Applications/Photo.app"},
                             {"Suite", "com.acme.suite", "", "/Applications/Suite.app"}};
  EXPECT_EQ(found("com.acme.photo", "Photo", installed),
            (std::vector<std::string>{"Group Containers/XYZ.com.acme.photo.group",
                                      "Group Containers/ACME123.group.photo"}));
  const auto codesignRuns = runner_.calls.size();
  EXPECT_EQ(codesignRuns, 2u);

  found("com.acme.photo", "Photo", installed);
  EXPECT_EQ(runner_.calls.size(), codesignRuns);  // nothing changed, nothing runs again
}

TEST_F(LeftoversTest, SizesCountRegularFilesAtEveryDepthWithoutFollowingInnerLinks) {
  file("Caches/com.acme.photo/a", 100);
  file("Caches/com.acme.photo/deep/er/b", 23);
  const auto outside = dir_.write("outside/big", std::string(5000, 'z'));
  std::filesystem::create_symlink(outside, lib("Caches/com.acme.photo/link"));
  std::filesystem::create_symlink(outside, lib("Caches/com.acme.photo.link"));

  std::vector<bridge::LeftoverFileData> list;
  add_leftover(list, lib("Caches/com.acme.photo"), "cache", 0);
  add_leftover(list, lib("Caches/com.acme.photo.link"), "cache", 0);
  add_leftover(list, lib("Caches/gone"), "cache", 0);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].size, 123u);
  EXPECT_EQ(list[1].size, 0u);  // removing the link frees nothing of its target
}

TEST_F(LeftoversTest, TheBridgeSearchReadsTheInstalledApplicationsCache) {
  file("Application Support/Photo/x");
  bridge::InstalledAppData other;
  other.name = "Photo";
  other.bundleId = "org.other.photo";
  other.path = "/Applications/Photo.app";
  store_installed_apps_cache({other});
  EXPECT_TRUE(search_leftovers("com.acme.photo", "Acme Photo").empty());
  store_installed_apps_cache({});
  EXPECT_EQ(search_leftovers("com.acme.photo", "Acme Photo").size(), 1u);
}

// Linux keeps an application's files in the XDG base folders, the autostart folder, Flatpak's
// data folders and the snaps' home folders.
class LinuxLeftoversTest : public LeftoversTest {
 protected:
  LinuxLeftoversTest() : guard_(environment_) {
    environment_.variables["HOME"] = (dir_.path() / "home").string();
  }
  void homeFile(const std::string& relative) { dir_.write("home/" + relative, "data"); }
  std::vector<std::string> foundInHome(const std::string& bundleId, const std::string& name,
                                       Identities identities = {}) {
    std::vector<std::string> relative;
    for (const auto& item :
         find_unclaimed_leftovers(make_leftover_query(bundleId, name, std::move(identities)))) {
      relative.push_back(
          std::filesystem::path(item.path).lexically_relative(dir_.path() / "home").string() + " " +
          item.category);
    }
    return relative;
  }

  zts::FakeEnvironment environment_;
  zt::platform::ScopedEnvironment guard_;
};

TEST_F(LinuxLeftoversTest, VisitsEachPlaceWithItsCategory) {
  if (zt::cleaner::this_platform() != zt::cleaner::HostPlatform::Linux) GTEST_SKIP();
  homeFile(".config/acme-photo/settings.ini");
  homeFile(".config/other-tool/settings.ini");
  homeFile(".local/share/acme-photo/library.db");
  homeFile(".local/share/keyrings/login.keyring");
  homeFile(".cache/acme-photo/thumbs");
  homeFile(".local/state/acme-photo/history");
  homeFile(".config/autostart/acme-photo.desktop");
  homeFile(".config/autostart/other-tool.desktop");
  homeFile(".var/app/com.acme.Photo/config/x");
  homeFile(".var/app/com.acme.PhotoEditor/config/x");
  homeFile("snap/acme-photo/common/x");
  homeFile("Documents/acme-photo notes.txt");

  EXPECT_EQ(
      foundInHome("com.acme.Photo", "Acme Photo"),
      (std::vector<std::string>{
          ".config/acme-photo preferences", ".local/share/acme-photo appSupport",
          ".cache/acme-photo cache", ".local/state/acme-photo savedState",
          ".config/autostart/acme-photo.desktop autostart", ".var/app/com.acme.Photo container"}));
  // A snap's desktop entry is "<snap>_<app>"; its home folder is the snap's name.
  EXPECT_EQ(foundInHome("acme-photo_acme-photo", "Acme Photo"),
            (std::vector<std::string>{
                ".config/acme-photo preferences", ".local/share/acme-photo appSupport",
                ".cache/acme-photo cache", ".local/state/acme-photo savedState",
                ".config/autostart/acme-photo.desktop autostart", "snap/acme-photo container"}));
}

TEST_F(LinuxLeftoversTest, FoldersNamedByTheDesktopIdAndMovedBaseFolders) {
  if (zt::cleaner::this_platform() != zt::cleaner::HostPlatform::Linux) GTEST_SKIP();
  environment_.variables["XDG_CONFIG_HOME"] = (dir_.path() / "home/settings").string();
  homeFile("settings/vlc/vlcrc");
  homeFile(".config/vlc/vlcrc");  // not the configuration folder any more
  homeFile(".cache/vlc/art");
  EXPECT_EQ(foundInHome("vlc", "VLC media player"),
            (std::vector<std::string>{"settings/vlc preferences", ".cache/vlc cache"}));
  EXPECT_EQ(linux_leftover_folders(zt::cleaner::process_scan_environment()).front(),
            dir_.path() / "home/settings");
}

// A leftover that is a link to a system folder is offered as what removing it frees: the
// link alone, 0 bytes, however much lies behind it; and with the reason the uninstaller
// refuses it for, so that it is never ticked.
TEST_F(LinuxLeftoversTest, ALinkLeftoverIsSizedAsALinkAndOfferedWithItsRefusal) {
  if (zt::cleaner::this_platform() != zt::cleaner::HostPlatform::Linux) GTEST_SKIP();
  dir_.write("usr-share-doc/manual.txt", std::string(5000, 'd'));
  homeFile(".config/linkapp/settings.ini");
  std::filesystem::create_directories(dir_.path() / "home/.cache");
  std::filesystem::create_directory_symlink(dir_.path() / "usr-share-doc",
                                            dir_.path() / "home/.cache/linkapp");
  std::filesystem::create_directories(dir_.path() / "home/.local/state");
  std::filesystem::create_directory_symlink("/usr/share",
                                            dir_.path() / "home/.local/state/linkapp");
  using Found = std::pair<std::uint64_t, std::optional<std::string>>;
  std::map<std::string, Found> found;
  for (const auto& item : find_unclaimed_leftovers(make_leftover_query("linkapp", "LinkApp", {}))) {
    found[std::filesystem::path(item.path).lexically_relative(dir_.path() / "home").string()] = {
        item.size, item.refusal};
  }
  const auto doc = std::filesystem::canonical(dir_.path() / "usr-share-doc").string();
  EXPECT_EQ(found,
            (std::map<std::string, Found>{{".cache/linkapp", {0, "link to " + doc}},
                                          {".config/linkapp", {4, std::nullopt}},
                                          {".local/state/linkapp", {0, "link to /usr/share"}}}));
}

// A leftover is offered at what removing it frees: a file that keeps a second name outside it
// frees nothing, one whose names all lie inside it counts once.
TEST_F(LinuxLeftoversTest, AHardLinkedLeftoverIsOfferedAtWhatItsRemovalFrees) {
  if (zt::cleaner::this_platform() != zt::cleaner::HostPlatform::Linux) GTEST_SKIP();
  dir_.write("home/.config/zaf-base/big.bin", std::string(1'000'000, 'b'));
  dir_.write("home/.config/zaf-base/own.txt", std::string(188, 'o'));
  dir_.write("home/.config/zaf-base/twin.bin", std::string(300, 't'));
  std::filesystem::create_hard_link(dir_.path() / "home/.config/zaf-base/twin.bin",
                                    dir_.path() / "home/.config/zaf-base/twin-again.bin");
  std::filesystem::create_hard_link(dir_.path() / "home/.config/zaf-base/big.bin",
                                    dir_.path() / "home/Documents-big.bin");
  dir_.write("home/.cache/zaf-base.log", std::string(50, 'l'));
  std::filesystem::create_hard_link(dir_.path() / "home/.cache/zaf-base.log",
                                    dir_.path() / "home/kept.log");
  std::map<std::string, std::uint64_t> sizes;
  for (const auto& item :
       find_unclaimed_leftovers(make_leftover_query("zaf-base", "ZAF Base", {}))) {
    sizes[std::filesystem::path(item.path).lexically_relative(dir_.path() / "home").string()] =
        item.size;
  }
  EXPECT_EQ(sizes, (std::map<std::string, std::uint64_t>{{".cache/zaf-base.log", 0},
                                                         {".config/zaf-base", 488}}));
}

// A name is matched in either Unicode normal form: tools write "é" composed or as "e" with a
// combining accent, and the file system keeps the bytes it was given.
TEST_F(LinuxLeftoversTest, NamesMatchComposedAndDecomposed) {
  if (zt::cleaner::this_platform() != zt::cleaner::HostPlatform::Linux) GTEST_SKIP();
  const std::string composed = "Caf\xC3\xA9 Studio";     // U+00E9
  const std::string decomposed = "Cafe\xCC\x81 Studio";  // e, U+0301
  homeFile(".config/" + composed + "/settings");
  homeFile(".local/share/" + decomposed + "/library");
  const auto expected = std::vector<std::string>{".config/" + composed + " preferences",
                                                 ".local/share/" + decomposed + " appSupport"};
  EXPECT_EQ(foundInHome("cafe-studio", composed), expected);
  EXPECT_EQ(foundInHome("cafe-studio", decomposed), expected);
}

// The user's own launcher of the application (a copy a menu editor left when it renamed it) is
// one of its leftovers; another application's launcher never is.
TEST_F(LinuxLeftoversTest, TheUsersOwnLauncherOfTheApplicationIsALeftover) {
  if (zt::cleaner::this_platform() != zt::cleaner::HostPlatform::Linux) GTEST_SKIP();
  homeFile(".local/share/applications/zaf-note.desktop");
  homeFile(".local/share/applications/zaf-note-extra.desktop");
  homeFile(".local/share/applications/other.desktop");
  const auto copy = (dir_.path() / "home/.local/share/applications/zaf-note.desktop").string();
  EXPECT_EQ(foundInHome("zaf-note", "My Renamed Note", {{"My Renamed Note", "zaf-note", {}, copy}}),
            (std::vector<std::string>{".local/share/applications/zaf-note.desktop launcher"}));
}

TEST(LeftoverIdentity, ScoresTheBestRuleThatHolds) {
  const InstalledAppIdentity photo{"Acme Photo", "com.acme.photo", "", ""};
  EXPECT_EQ(identity_match("com.acme.photo.plist", photo).score, 14u);
  EXPECT_EQ(identity_match("com.acme.photo-helper", photo).score, 14u);
  EXPECT_EQ(identity_match("Photo", photo).score, 5u);
  EXPECT_EQ(identity_match("comacmephoto", photo).score, 12u);
  EXPECT_EQ(identity_match("acme-photo", photo).score, 9u);
  EXPECT_FALSE(identity_match("com.acme.photos", photo).matched);
  EXPECT_FALSE(identity_match("  ", photo).matched);

  const InstalledAppIdentity windowed{"", "", "AcmeWin", ""};
  EXPECT_EQ(identity_match("acmewin-cache", windowed).score, 7u);
}

TEST(LeftoverIdentity, TiesGoToTheOtherApplication) {
  const Identities identities{{"Acme Photo", "com.acme.photo", "", ""},
                              {"Photo", "org.other.photo", "", ""}};
  EXPECT_TRUE(claimed_by_other_application(identities, "Photo", "com.acme.photo", "Acme Photo"));
  EXPECT_FALSE(
      claimed_by_other_application(identities, "com.acme.photo", "com.acme.photo", "Acme Photo"));
}

}  // namespace
