// The user caches, browser caches and developer-tool caches at their Linux places.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "cleaner/category_scanners.h"
#include "cleaner/claimed_places.h"
#include "cleaner/dev_tool_caches.h"
#include "cleaner/user_places.h"
#include "coded_text/coded_text.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

namespace fs = std::filesystem;
using testing::days_ago;
using testing::relative_paths;
using testing::run_family;
using Paths = std::vector<std::string>;

Paths sorted(Paths paths) {
  std::ranges::sort(paths);
  return paths;
}

TEST(UserPlaces, XdgVariablesCountOnlyWhenAbsoluteAndOutsideProtectedPlaces) {
  testing::ScanFixture f;
  const auto& home = f.home();
  const auto cache = [&] { return user_base_folder(f.environment(), UserBase::XdgCache); };
  EXPECT_EQ(cache(), home / ".cache");
  f.setVariable("XDG_CACHE_HOME", (home / "moved").string());
  EXPECT_EQ(cache(), home / "moved");
  f.setVariable("XDG_CACHE_HOME", "relative/cache");
  EXPECT_EQ(cache(), home / ".cache");
  f.setVariable("XDG_CACHE_HOME", home.string());  // the home folder is no cache
  EXPECT_EQ(cache(), home / ".cache");
  f.setVariable("XDG_CACHE_HOME", "/");
  EXPECT_EQ(cache(), home / ".cache");
  EXPECT_EQ(resolve_place(f.environment(), {UserBase::XdgData, "pnpm/store"}),
            home / ".local/share/pnpm/store");
  EXPECT_EQ(resolve_place(f.environment(), {UserBase::XdgState, "log"}), home / ".local/state/log");
  EXPECT_EQ(resolve_place(f.environment(), {UserBase::XdgConfig, "a//b/"}), home / ".config/a/b");
  f.environment().home.reset();
  EXPECT_EQ(cache(), std::nullopt);
}

TEST(ClaimedPlaces, CoverTheirFoldersAndLieBelowTheirParents) {
  const ClaimedPlaces claims({{"/h/.cache/pip"}, {"/h/.cache/Google/AndroidStudio", true}});
  const std::tuple<const char*, bool, bool> cases[] = {
      {"/h/.cache/pip", true, false},
      {"/h/.cache/pip/http/x", true, false},
      {"/h/.cache/pip/", true, false},
      {"/h/.cache/PIP", false, false},
      {"/h/.cache/pipx", false, false},
      {"/h/.cache", false, true},
      {"/h/.cache/Google", false, true},
      {"/h/.cache/Google/AndroidStudio2024.1", true, false},
      {"/h/.cache/Google/AndroidStudio", true, false},
      {"/h/.cache/Google/Chrome", false, false},
      {"/elsewhere", false, false},
  };
  for (const auto& [path, covered, above] : cases) {
    EXPECT_EQ(claims.covers(path), covered) << path;
    EXPECT_EQ(claims.lies_above(path), above) << path;
  }
}

class LinuxUserCaches : public ::testing::Test {
 protected:
  void old(std::string_view relative, std::size_t bytes = 100) {
    f.file(relative, bytes, days_ago(3));
  }
  Paths scan() {
    return sorted(relative_paths(
        run_family(scan_user_caches, f.environment(), {std::chrono::hours(1)}).items, f.home()));
  }
  testing::ScanFixture f;
};

TEST_F(LinuxUserCaches, TheXdgCacheRootLeavesExactlyTheOtherCategoriesFolders) {
  old(".cache/thumbnails/a.png");
  old(".cache/pip/http/x");
  old(".cache/mozilla/firefox/p/cache2/x");
  old(".cache/mozilla/other/x");
  old(".cache/BraveSoftware/Brave-Browser/x");
  old(".cache/BraveSoftware/Brave-Browser-Nightly/x");
  old(".cache/Google/AndroidStudio2024.1/x");
  old(".cache/Google/Other/x");
  old(".cache/loose.db", 10);
  old("Library/Caches/com.example.app/x");  // a macOS place: not looked at here
  EXPECT_EQ(scan(), (Paths{".cache/BraveSoftware/Brave-Browser-Nightly", ".cache/Google/Other",
                           ".cache/loose.db", ".cache/mozilla/other", ".cache/thumbnails"}));
}

TEST_F(LinuxUserCaches, ACacheThatItsToolLooksForElsewhereIsAnOrdinaryCache) {
  old(".cache/pip/http/x");
  old("pip-cache/http/x");
  f.setVariable("PIP_CACHE_DIR", (f.home() / "pip-cache").string());
  EXPECT_EQ(scan(), (Paths{".cache/pip"}));
  const auto tools = run_family(scan_dev_tool_caches, f.environment()).items;
  EXPECT_EQ(relative_paths(tools, f.home()), (Paths{"pip-cache"}));
}

TEST_F(LinuxUserCaches, TheRootsFollowTheirXdgVariables) {
  old("xdg-cache/app/x");
  old("xdg-cache/pip/x");
  old(".cache/app/x");
  old("xdg-config/Slack/Cache/x");
  old(".config/Slack/Cache/x");
  old("xdg-config/zelmor_tarvo/Cache/x");
  f.setVariable("XDG_CACHE_HOME", (f.home() / "xdg-cache").string());
  f.setVariable("XDG_CONFIG_HOME", (f.home() / "xdg-config").string());
  EXPECT_EQ(scan(), (Paths{"xdg-cache/app", "xdg-config/Slack/Cache"}));
  const auto tools = run_family(scan_dev_tool_caches, f.environment()).items;
  EXPECT_EQ(relative_paths(tools, f.home()), (Paths{"xdg-cache/pip"}));
}

TEST_F(LinuxUserCaches, EachCacheIsLabelledByTheEscapedTextOfItsName) {
  struct Case {
    std::string name;   // the folder's bytes
    std::string shown;  // what its label reads: those bytes as a name is shown
  };
  const Case cases[] = {
      {"caf\xe9"
       "app",
       "caf\\xe9app"},
      {"back\\slash", "back\\\\slash"},
      {"new\nline", "new\\nline"},  // on one line
      {"caf\xc3\xa9", "caf\xc3\xa9"},
      {"loose\\file.db", "loose\\\\file.db"},
  };
  for (const auto& c : cases) {
    if (c.name.ends_with(".db")) {
      old(".cache/" + c.name);
    } else {
      old(".cache/" + c.name + "/x");
    }
  }
  const auto items = run_family(scan_user_caches, f.environment(), {std::chrono::hours(1)}).items;
  std::map<std::string, std::string> labels;
  for (const auto& item : items) {
    labels[item.path.filename().native()] = coded_text::english_text(item.label);
  }
  ASSERT_EQ(labels.size(), std::size(cases));
  for (const auto& c : cases) {
    EXPECT_EQ(labels[c.name], "Cache: " + c.shown) << c.shown;
  }
}

TEST(LinuxBrowserCaches, ChromiumAndTheXdgCacheFolder) {
  testing::ScanFixture f;
  f.file("xdg-cache/chromium/Default/Cache/x", 10, days_ago(3));
  f.file("xdg-cache/google-chrome/Default/Cache/x", 20, days_ago(3));
  f.file(".cache/google-chrome/Default/Cache/x", 40, days_ago(3));
  f.setVariable("XDG_CACHE_HOME", (f.home() / "xdg-cache").string());
  const auto items = run_family(scan_browser_caches, f.environment()).items;
  EXPECT_EQ(relative_paths(items, f.home()),
            (Paths{"xdg-cache/google-chrome", "xdg-cache/chromium"}));
  EXPECT_EQ(testing::label_texts(items), (Paths{"browserCache|Chrome", "browserCache|Chromium"}));
}

TEST(LinuxBrowserCaches, SnapAndFlatpakCopiesBesideThePackagedOnes) {
  testing::ScanFixture f;
  const char* const places[] = {
      "snap/chromium/common/.cache/chromium",
      "snap/firefox/common/.cache/mozilla/firefox",
      ".var/app/org.chromium.Chromium/cache/chromium",
      ".var/app/org.mozilla.firefox/cache/mozilla/firefox",
      ".var/app/com.google.Chrome/cache/google-chrome",
      ".var/app/com.brave.Browser/cache/BraveSoftware/Brave-Browser",
  };
  for (const char* place : places) f.file(std::string(place) + "/x", 10, days_ago(3));
  // A snap's own settings and a flatpak's data are not caches.
  f.file("snap/firefox/common/.mozilla/firefox/p.default/cookies.sqlite", 10, days_ago(3));
  f.file(".var/app/org.chromium.Chromium/config/chromium/Default/History", 10, days_ago(3));
  const auto items = run_family(scan_browser_caches, f.environment()).items;
  EXPECT_EQ(relative_paths(items, f.home()),
            (Paths{".var/app/com.google.Chrome/cache/google-chrome",
                   "snap/chromium/common/.cache/chromium",
                   ".var/app/org.chromium.Chromium/cache/chromium",
                   "snap/firefox/common/.cache/mozilla/firefox",
                   ".var/app/org.mozilla.firefox/cache/mozilla/firefox",
                   ".var/app/com.brave.Browser/cache/BraveSoftware/Brave-Browser"}));
  EXPECT_EQ(testing::label_texts(items),
            (Paths{"browserCache|Chrome", "browserCache|Chromium", "browserCache|Chromium",
                   "browserCache|Firefox", "browserCache|Firefox", "browserCache|Brave"}));
}

TEST(LinuxDevToolCaches, MacOnlyRowsAreNotLookedForAndVariablesStillWin) {
  testing::ScanFixture f;
  f.file("Library/Developer/Xcode/DerivedData/App/x", 10, days_ago(0));
  f.file("Library/Caches/CocoaPods/x", 10, days_ago(0));
  f.file("Library/Caches/pip/x", 10, days_ago(0));
  f.file("Library/Developer/Xcode/Archives/2024-01-02/A.xcarchive/x", 10, days_ago(0));
  f.file("brew/x", 10, days_ago(0));
  f.file(".cache/yarn/v6/x", 10, days_ago(0));
  f.setVariable("HOMEBREW_CACHE", (f.home() / "brew").string());
  const auto items = scan_tool_caches(user_folders(f.home()), f.environment());
  EXPECT_EQ(relative_paths(items, f.home()), (Paths{"brew", ".cache/yarn"}));
}

}  // namespace
}  // namespace zt::cleaner
