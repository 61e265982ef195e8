#include "apps/uninstaller.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "apps/app_roots.h"
#include "apps_test_support.h"
#include "cleaner/scan_context.h"
#include "engines/apps_engine.h"
#include "helpers/no_follow_open.h"
#include "helpers/path_text.h"
#include "support/fake_environment.h"
#include "support/fake_trash.h"
#include "zt_bridge/operation_handlers.h"

namespace {

using namespace zt::apps;
namespace zts = zt::testing;
namespace fs = std::filesystem;

class UninstallerTest : public ::testing::Test {
 protected:
  UninstallerTest()
      : home_(dir_.mkdir("home").string()), trash_(dir_.path() / "trash"), trashGuard_(trash_) {
    roots_.systemApplications = dir_.mkdir("Applications");
    roots_.ownExecutable =
        dir_.write("Applications/Zelmor Tarvo.app/Contents/MacOS/zelmor-tarvo", "");
    rootsGuard_.emplace(roots_);
  }

  std::string bundle(const std::string& relative, std::size_t bytes = 100) {
    dir_.write(relative + "/Contents/MacOS/main", std::string(bytes, 'b'));
    return (dir_.path() / relative).string();
  }
  std::string leftover(const std::string& relative, std::size_t bytes = 10) {
    return dir_.write("home/Library/" + relative, std::string(bytes, 'l')).string();
  }
  static bool exists(const std::string& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
  }

  zts::TempDir dir_;
  zts::ScopedHome home_;
  zts::FakeTrash trash_;
  zt::platform::ScopedTrash trashGuard_;
  AppRoots roots_;
  std::optional<ScopedAppRoots> rootsGuard_;
};

TEST_F(UninstallerTest, RemovesTheBundleAndItsLeftoversToTheTrash) {
  const auto app = bundle("Applications/Foo.app", 100);
  const auto cache = leftover("Caches/com.foo/blob", 30);
  const auto prefs = leftover("Preferences/com.foo.plist", 5);

  const auto result = uninstall_application("Foo", app, {cache, prefs}, true);
  EXPECT_EQ(result.removedPaths, (std::vector<std::string>{app, cache, prefs}));
  EXPECT_EQ(result.removedCount, 3u);
  EXPECT_EQ(result.failedCount, 0u);
  EXPECT_EQ(result.freedBytes, 135u);
  EXPECT_TRUE(result.movedToTrash);
  EXPECT_EQ(trash_.moved, result.removedPaths);
  EXPECT_FALSE(exists(app));
}

TEST_F(UninstallerTest, DeletesPermanentlyAndRemovesLinksAsLinks) {
  const auto target = leftover("Caches/com.foo/real", 40);
  const auto link = (dir_.path() / "home/Library/Caches/com.foo.link").string();
  fs::create_symlink(target, link);

  const auto result = uninstall_application("Foo", "", {link}, false);
  EXPECT_EQ(result.removedPaths, std::vector<std::string>{link});
  EXPECT_EQ(result.freedBytes, 0u);
  EXPECT_FALSE(result.movedToTrash);
  EXPECT_FALSE(exists(link));
  EXPECT_TRUE(exists(target));
  EXPECT_TRUE(trash_.moved.empty());
}

// A leftover whose path runs through a link still lies in a library folder once resolved, so
// only the deletion itself can tell: it is refused, and what the link leads to stays whole.
TEST_F(UninstallerTest, ADeletionNeverRunsThroughALinkedFolder) {
  const auto other = dir_.write("home/Library/Application Support/Other/keep/data", "other's");
  dir_.mkdir("home/Library/Caches/com.foo");
  fs::create_symlink(other.parent_path().parent_path(),
                     dir_.path() / "home/Library/Caches/com.foo/linkB");
  const auto elsewhere = dir_.write("elsewhere-logs/foo/old.log", "not the app's");
  fs::create_symlink(elsewhere.parent_path().parent_path(), dir_.path() / "home/Library/Logs");
  const std::string throughFolder =
      (dir_.path() / "home/Library/Caches/com.foo/linkB/keep").string();
  const std::string throughLibrary = (dir_.path() / "home/Library/Logs/foo").string();

  const auto result = uninstall_application("Foo", "", {throughFolder, throughLibrary}, false);
  const std::string refused(zt::helpers::kThroughLinkText);
  EXPECT_EQ(result.failures, (std::vector<std::string>{throughFolder + ": " + refused,
                                                       throughLibrary + ": " + refused}));
  EXPECT_EQ(result.removedCount, 0u);
  EXPECT_EQ(result.freedBytes, 0u);
  const auto text = [](const fs::path& path) {
    std::ostringstream content;
    content << std::ifstream(path).rdbuf();
    return content.str();
  };
  EXPECT_EQ(text(other), "other's");
  EXPECT_EQ(text(elsewhere), "not the app's");
}

TEST_F(UninstallerTest, OwnBundleIsRefusedAlsoThroughALinkAndItsLeftoversStay) {
  const auto own = (dir_.path() / "Applications/Zelmor Tarvo.app").string();
  const auto link = (dir_.path() / "home/Desktop/Tarvo.app").string();
  fs::create_directories(fs::path(link).parent_path());
  fs::create_symlink(own, link);
  const auto data = leftover("Caches/com.example.tarvo/x");

  for (const auto& path : {own, link, own + "/", own + "/Contents/.."}) {
    const auto result = uninstall_application("Zelmor Tarvo", path, {data}, true);
    EXPECT_EQ(result.failures,
              std::vector<std::string>{"\tBlocked: " + path + " (Zelmor Tarvo itself)"});
    EXPECT_EQ(result.failedCount, 1u);
    EXPECT_EQ(result.removedCount, 0u);
  }
  EXPECT_TRUE(exists(own));
  EXPECT_TRUE(exists(data));
  EXPECT_TRUE(trash_.moved.empty());
}

TEST_F(UninstallerTest, ABundleThatCannotBeRemovedLeavesItsLeftoversAlone) {
  const auto app = bundle("Applications/Stuck.app");
  const auto data = leftover("Caches/com.stuck/x");
  trash_.refused.insert(app);

  const auto result = uninstall_application("Stuck", app, {data}, true);
  EXPECT_EQ(result.failures, std::vector<std::string>{app + ": Operation not permitted"});
  EXPECT_EQ(result.failedCount, 1u);
  EXPECT_EQ(result.removedCount, 0u);
  EXPECT_TRUE(exists(data));
}

TEST_F(UninstallerTest, AMissingBundleStillLetsItsLeftoversGo) {
  const auto app = (dir_.path() / "Applications/Gone.app").string();
  const auto data = leftover("Caches/com.gone/x", 7);
  const auto result = uninstall_application("Gone", app, {data}, true);
  EXPECT_EQ(result.failures, std::vector<std::string>{"Not found: " + app});
  EXPECT_EQ(result.removedPaths, std::vector<std::string>{data});
  EXPECT_EQ(result.failedCount, 1u);
  EXPECT_EQ(result.freedBytes, 7u);
}

TEST_F(UninstallerTest, LeftoversOutsideTheLibraryFoldersAreRefused) {
  const auto documents = dir_.write("home/Documents/thesis.txt", "precious").string();
  const auto escaping = (dir_.path() / "home/Library/Caches/../../Documents/thesis.txt").string();
  dir_.mkdir("home/Library/Caches");
  const auto linkOut = (dir_.path() / "home/Library/Caches/com.foo.out").string();
  fs::create_symlink(documents, linkOut);
  const auto folderItself = (dir_.path() / "home/Library/Caches").string();
  const auto libraryRoot = leftover("loose-file");

  const auto result = uninstall_application(
      "Foo", "", {documents, escaping, linkOut, folderItself, libraryRoot}, false);
  EXPECT_EQ(result.removedCount, 0u);
  EXPECT_EQ(result.failedCount, 5u);
  EXPECT_EQ(result.failures[0],
            "\tBlocked: " + documents + " (outside the application's library folders)");
  EXPECT_EQ(result.failures[2],
            "\tBlocked: " + linkOut + " (link to " + fs::canonical(documents).string() + ")");
  EXPECT_TRUE(exists(documents));
  EXPECT_TRUE(exists(linkOut));
  EXPECT_TRUE(exists(folderItself));
}

// A link among the application's files that leads where the uninstaller takes nothing from
// is refused for being such a link, whatever lies behind it; the search offers it with the
// same reason. A link that stays among the application's files goes as a link.
TEST_F(UninstallerTest, ALinkIsRefusedForWhereItLeads) {
  if (zt::cleaner::this_platform() != zt::cleaner::HostPlatform::Linux) GTEST_SKIP();
  const auto thesis = dir_.write("home/Documents/thesis.txt", "precious");
  const auto inside = dir_.write("home/.cache/foo-real/blob", "cache");
  dir_.mkdir("home/.config");
  const auto cache = dir_.path() / "home/.cache";
  const auto system = fs::path("/usr/share");
  const struct {
    fs::path link;
    fs::path target;
    std::optional<std::string> reason;
  } cases[] = {
      {cache / "foo-link", system, "link to /usr/share"},
      {cache / "foo-docs", thesis, "link to " + fs::canonical(thesis).string()},
      {dir_.path() / "home/.config/foo", inside.parent_path(), std::nullopt},
  };
  std::vector<std::string> paths;
  for (const auto& [link, target, reason] : cases) {
    fs::create_symlink(target, link);
    EXPECT_EQ(leftover_refusal_reason(link.string()), reason) << link;
    paths.push_back(link.string());
  }
  const auto result = uninstall_application("Foo", "", paths, false);
  EXPECT_EQ(result.failures,
            (std::vector<std::string>{
                "\tBlocked: " + paths[0] + " (link to /usr/share)",
                "\tBlocked: " + paths[1] + " (link to " + fs::canonical(thesis).string() + ")"}));
  EXPECT_EQ(result.removedPaths, std::vector<std::string>{paths[2]});
  EXPECT_TRUE(exists(paths[0]));
  EXPECT_TRUE(exists(paths[1]));
  EXPECT_TRUE(exists(thesis.string()));
  EXPECT_TRUE(exists(inside.string()));
  // A link, or what it leads to, whose name is no plain text reads as the interface shows it.
  const auto odd = dir_.mkdir("home/Documents/odd\\name\xff");
  const auto oddLink = cache / "foo\xff";
  fs::create_symlink(odd, oddLink);
  const auto shownOdd = zt::helpers::shown_path(fs::canonical(odd));
  EXPECT_EQ(leftover_refusal_reason(oddLink.string()), "link to " + shownOdd);
  EXPECT_EQ(uninstall_application("Foo", "", {oddLink.string()}, false).failures,
            std::vector<std::string>{"\tBlocked: " + zt::helpers::shown_path(oddLink) +
                                     " (link to " + shownOdd + ")"});
  // A place outside the folders, and one the deletion check refuses, keep their own reasons.
  EXPECT_EQ(leftover_refusal_reason(thesis.string()), "outside the application's library folders");
  EXPECT_EQ(leftover_refusal_reason("/usr/share/doc"), "protected system path under /usr");
}

TEST_F(UninstallerTest, LinuxLeftoversGoFromTheirOwnPlacesOnly) {
  if (zt::cleaner::this_platform() != zt::cleaner::HostPlatform::Linux) GTEST_SKIP();
  const auto config = dir_.write("home/.config/foo/settings.ini", "cfg").string();
  const auto flatpak = dir_.write("home/.var/app/org.foo.Foo/data/x", "data").string();
  const auto configFolder = (dir_.path() / "home/.config").string();
  const auto documents = dir_.write("home/Documents/foo.txt", "precious").string();

  const auto result =
      uninstall_application("Foo", "", {config, flatpak, configFolder, documents}, false);
  EXPECT_EQ(result.removedPaths, (std::vector<std::string>{config, flatpak}));
  EXPECT_EQ(result.failedCount, 2u);
  EXPECT_TRUE(exists(configFolder));
  EXPECT_TRUE(exists(documents));
}

TEST_F(UninstallerTest, DeletionCheckAndProtectedRootsRefuseLeftovers) {
  const auto ownData = leftover("Application Support/zelmor_tarvo/state.json");
  const auto result = uninstall_application(
      "Foo", "", {"/usr/lib/libfoo.dylib", "/System/Library/Foo", ownData}, true);
  EXPECT_EQ(result.failures,
            (std::vector<std::string>{
                "\tBlocked: /usr/lib/libfoo.dylib (protected system path under /usr)",
                "\tBlocked: /System/Library/Foo (protected system path under /System)",
                "\tBlocked: " + ownData + " (zelmorData)"}));
  EXPECT_TRUE(exists(ownData));
}

TEST_F(UninstallerTest, EmptyBundlePathWithTwoLeftoversAndADanglingLink) {
  const auto a = leftover("Logs/foo.log", 3);
  const auto b = leftover("Cookies/com.foo.binarycookies", 4);
  dir_.mkdir("home/Library/Caches");
  const auto dangling = (dir_.path() / "home/Library/Caches/com.foo.dangling").string();
  fs::create_symlink(dir_.path() / "nowhere", dangling);
  const auto result = uninstall_application("Foo", "", {a, b, dangling}, true);
  EXPECT_EQ(result.removedCount, 2u);
  EXPECT_EQ(result.failedCount, 1u);
  EXPECT_EQ(result.failures, std::vector<std::string>{"Not found: " + dangling});
  EXPECT_EQ(result.freedBytes, 7u);
}

TEST(UninstallRefusals, ProtectedApplicationsAreComparedCanonically) {
  for (const auto* path :
       {"/Applications/Safari.app", "/Applications//Safari.app", "/Applications/./Safari.app",
        "/Applications/Safari.app/", "/Applications/Utilities/../Safari.app/Contents",
        "/Applications/Utilities/Terminal.app", "/System"}) {
    EXPECT_EQ(protected_application_refusal(path),
              "\tBlocked: " + std::string(path) + " (protected application)")
        << path;
  }
  EXPECT_FALSE(protected_application_refusal("/Applications/Safari.app.bak"));
  EXPECT_FALSE(protected_application_refusal("/Applications/safari.app"));
}

TEST(UninstallRefusals, BundlesOutsideTheApplicationsFolderMeetTheProtectedRoots) {
  EXPECT_EQ(
      std::get<std::string>(check_uninstall_refusal("/Applications/Utilities/Foo.app", true)),
      "\tBlocked: /Applications/Utilities/Foo.app (protected system path under /Applications)");
}

TEST_F(UninstallerTest, TheOperationReportsAFailedTaskWithTheCallersTrashChoice) {
  trash_.throwing = true;
  const auto data = leftover("Caches/com.foo/x");
  const auto result = zt::operations::uninstall_app("Foo", "", {data}, true);
  EXPECT_EQ(result.failures, std::vector<std::string>{"Task panicked"});
  EXPECT_EQ(result.failedCount, 1u);
  EXPECT_EQ(result.removedCount, 0u);
  EXPECT_EQ(result.freedBytes, 0u);
  EXPECT_TRUE(result.removedPaths.empty());
  EXPECT_TRUE(result.movedToTrash);
  EXPECT_TRUE(exists(data));
}

TEST(AppsOperations, LinuxUninstallPlanIsAbsent) {
  EXPECT_FALSE(zt::operations::linux_uninstall_plan("").has_value());
  EXPECT_FALSE(
      zt::operations::linux_uninstall_plan("/usr/share/applications/x.desktop").has_value());
}

}  // namespace
