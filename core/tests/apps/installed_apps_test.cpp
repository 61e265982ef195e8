#include "apps/installed_apps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "apps/app_roots.h"
#include "apps/installed_apps_cache.h"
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
using zts::make_bundle;

class InstalledAppsTest : public ::testing::Test {
 protected:
  InstalledAppsTest() : home_(dir_.mkdir("home").string()), runnerGuard_(runner_) {
    roots_.systemApplications = dir_.mkdir("Applications");
    roots_.caskrooms = {dir_.path() / "opt-caskroom", dir_.path() / "usr-caskroom"};
    rootsGuard_.emplace(roots_);
  }

  std::string mdlsKey(const std::filesystem::path& bundle) const {
    return "mdls -name kMDItemLastUsedDate -raw " + bundle.string();
  }

  const bridge::InstalledAppData* find(const std::vector<bridge::InstalledAppData>& apps,
                                       const std::string& path) {
    const auto found =
        std::find_if(apps.begin(), apps.end(), [&](const auto& app) { return app.path == path; });
    return found == apps.end() ? nullptr : &*found;
  }

  zts::TempDir dir_;
  zts::ScopedHome home_;
  zts::FakeCommandRunner runner_;
  command::ScopedCommandRunner runnerGuard_;
  AppRoots roots_;
  std::optional<ScopedAppRoots> rootsGuard_;
};

TEST_F(InstalledAppsTest, ListsDirectoryBundlesWithIdentityVersionAndSize) {
  const auto acme =
      make_bundle(dir_, "Applications/Acme Photo.app", "bundles/acme_photo_info.plist");
  dir_.write("Applications/Acme Photo.app/Contents/MacOS/acme", std::string(1000, 'x'));
  dir_.write("Applications/Acme Photo.app/Contents/Resources/deep/a/b/c.dat", std::string(24, 'y'));
  std::filesystem::create_symlink("/etc/hostname", acme / "Contents" / "link-outside");
  make_bundle(dir_, "Applications/Builder.app", "bundles/build_version_only_info.plist");
  make_bundle(dir_, "Applications/NoInfo.app");
  make_bundle(dir_, "Applications/Broken.app", "bundles/array_info.plist");
  make_bundle(dir_, "Applications/Upper.APP", "bundles/acme_photo_info.plist");
  dir_.write("Applications/Foo.app", "a file, not a bundle");
  dir_.write("Applications/Readme.txt", "");

  const auto apps = scan_application_folders();
  std::vector<std::string> names;
  for (const auto& app : apps) names.push_back(app.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Acme Photo", "Broken", "Builder", "NoInfo"}));

  const auto infoBytes = std::filesystem::file_size(acme / "Contents" / "Info.plist");
  const auto* photo = find(apps, acme.string());
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->bundleId, "com.acme.photo");
  EXPECT_EQ(photo->version, "2.4.1");
  EXPECT_EQ(photo->size, infoBytes + 1000 + 24);
  EXPECT_EQ(photo->source, 2);
  EXPECT_EQ(photo->publisher, "");
  EXPECT_FALSE(photo->lastUsed.has_value());  // mdls is not there

  EXPECT_EQ(apps[2].version, "77");
  EXPECT_EQ(apps[3].bundleId, "");
  EXPECT_EQ(apps[3].version, "");
  EXPECT_EQ(apps[1].bundleId, "");  // Info.plist that is no dictionary
}

TEST_F(InstalledAppsTest, FollowsALinkNamedLikeABundleAndListsBothFoldersSystemFirst) {
  const auto elsewhere = make_bundle(dir_, "elsewhere/Real.app");
  std::filesystem::create_symlink(elsewhere, roots_.systemApplications / "Linked.app");
  make_bundle(dir_, "Applications/Same.app");
  make_bundle(dir_, "home/Applications/same.app");

  const auto apps = scan_application_folders();
  ASSERT_EQ(apps.size(), 3u);
  EXPECT_EQ(apps[0].name, "Linked");
  EXPECT_EQ(apps[1].path, (roots_.systemApplications / "Same.app").string());
  EXPECT_EQ(apps[2].path, (dir_.path() / "home/Applications/same.app").string());
}

TEST_F(InstalledAppsTest, LastUseComesFromMetadataOrTheFirstExecutable) {
  const auto used = make_bundle(dir_, "Applications/Used.app");
  const auto fresh = make_bundle(dir_, "Applications/Fresh.app");
  const auto exe = dir_.write("Applications/Fresh.app/Contents/MacOS/fresh", "");
  zts::set_mtime(exe, 1'700'000'000);
  const auto odd = make_bundle(dir_, "Applications/Odd.app");
  runner_.answer(mdlsKey(used), apps_fixture("recorded/mdls_last_used.txt"), 1);
  runner_.answer(mdlsKey(fresh), apps_fixture("recorded/mdls_null.txt"));
  runner_.answer(mdlsKey(odd), "yesterday at noon");

  const auto apps = scan_application_folders();
  EXPECT_EQ(find(apps, used.string())->lastUsed, std::optional<std::uint64_t>(1'709'214'310));
  EXPECT_EQ(find(apps, fresh.string())->lastUsed, std::optional<std::uint64_t>(1'700'000'000));
  EXPECT_FALSE(find(apps, odd.string())->lastUsed.has_value());
}

TEST(MdlsDate, ParsesAsUtcAndRejectsWhatItCannotRead) {
  EXPECT_EQ(parse_mdls_date("2024-02-29 13:45:10 +0000"), 1'709'214'310u);
  EXPECT_EQ(parse_mdls_date("2024-03-01 00:00:00 +0200"), 1'709'251'200u);
  EXPECT_EQ(parse_mdls_date("2000-01-01 00:00:00"), 946'684'800u);
  EXPECT_EQ(parse_mdls_date("+2001-+09-09 01:46:40 +0000"), 1'000'000'000u);
  EXPECT_FALSE(parse_mdls_date("1970-01-01 00:00:00 +0000"));
  EXPECT_FALSE(parse_mdls_date("2024-02-29"));
  EXPECT_FALSE(parse_mdls_date("2024-02 10:00:00"));
  EXPECT_FALSE(parse_mdls_date("2024-02-29 10:00"));
  EXPECT_FALSE(parse_mdls_date("2024-02-xx 10:00:00"));
}

TEST_F(InstalledAppsTest, SourceIsReceiptThenCaskroomThenDirect) {
  const auto store = make_bundle(dir_, "Applications/Visual Studio Code.app");
  dir_.write("Applications/Visual Studio Code.app/Contents/_MASReceipt/receipt", "r");
  dir_.mkdir("usr-caskroom/visual-studio-code");
  const auto cask = make_bundle(dir_, "home/Applications/Visual Studio Code.app");
  EXPECT_EQ(app_source(store, ""), AppSource::AppStore);
  EXPECT_EQ(app_source(cask, ""), AppSource::Homebrew);

  dir_.mkdir("opt-caskroom/google");
  const auto chrome = make_bundle(dir_, "Applications/Chrome.app");
  EXPECT_EQ(app_source(chrome, "com.google.chrome"), AppSource::Homebrew);
  EXPECT_EQ(app_source(chrome, "org.other.browser"), AppSource::Direct);
}

TEST_F(InstalledAppsTest, QuickIdentityScanListsFilesNamedLikeBundlesButNotUpperCase) {
  make_bundle(dir_, "Applications/Acme Photo.app", "bundles/acme_photo_info.plist");
  make_bundle(dir_, "Applications/NoInfo.app");
  make_bundle(dir_, "Applications/Upper.APP");
  dir_.write("Applications/Foo.app", "a file");

  auto identities = enumerate_app_bundle_ids();
  std::sort(identities.begin(), identities.end(),
            [](const auto& a, const auto& b) { return a.name < b.name; });
  ASSERT_EQ(identities.size(), 3u);
  EXPECT_EQ(identities[0].name, "Acme Photo");
  EXPECT_EQ(identities[0].bundleId, "com.acme.photo");
  EXPECT_EQ(identities[1].name, "Foo");
  EXPECT_EQ(identities[2].name, "NoInfo");
  EXPECT_TRUE(runner_.calls.empty());
}

TEST(InstalledAppsCache, ServesAt299SecondsAndRebuildsAt300) {
  auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
  int refills = 0;
  InstalledAppsCache cache(
      [&] { return now; },
      [&] {
        ++refills;
        return std::vector<InstalledAppIdentity>{{"Refill " + std::to_string(refills), "", "", ""}};
      });
  EXPECT_EQ(cache.snapshot().front().name, "Refill 1");
  EXPECT_EQ(refills, 1);

  cache.store({{"Stored", "com.acme.stored", "", "/Applications/Stored.app"}});
  now += std::chrono::milliseconds(299'999);
  EXPECT_EQ(cache.snapshot().front().name, "Stored");
  EXPECT_EQ(refills, 1);
  now += std::chrono::milliseconds(1);
  EXPECT_EQ(cache.snapshot().front().name, "Refill 2");
  EXPECT_EQ(refills, 2);
}

TEST(InstalledAppsCache, IdentitiesOfAFullScanReadDesktopEntryWindowClasses) {
  zts::TempDir dir;
  const auto entry =
      dir.write("acme.desktop",
                "# comment\n[Other]\nStartupWMClass=wrong\n[Desktop Entry]\r\n"
                "#StartupWMClass=commented\nName=Acme\n StartupWMClass = acme-photo \n"
                "StartupWMClass=second\n");
  bridge::InstalledAppData desktop;
  desktop.name = "Acme";
  desktop.path = entry.string();
  bridge::InstalledAppData bundle;
  bundle.name = "Unknown";
  bundle.bundleId = "com.acme.x";
  bundle.path = "/Applications/.app";
  const auto identities = identities_of({desktop, bundle});
  EXPECT_EQ(identities[0].windowClass, "acme-photo");
  EXPECT_EQ(identities[1],
            (InstalledAppIdentity{"Unknown", "com.acme.x", "", "/Applications/.app"}));
}

}  // namespace
