#include "cleaner/creative_apps.h"

#include <gtest/gtest.h>

#include "cleaner/category_scanners.h"
#include "cleaner/scanner_helpers.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

namespace fs = std::filesystem;
using testing::days_ago;
using Texts = std::vector<std::string>;

Texts describe(const std::vector<JunkItem>& items) { return testing::label_texts(items); }

TEST(CreativeParsers, VersionsCatalogNamesAndApplicationNames) {
  EXPECT_EQ(parse_version("4.2"), (std::pair<std::uint32_t, std::uint32_t>{4, 2}));
  EXPECT_EQ(parse_version("04.10"), (std::pair<std::uint32_t, std::uint32_t>{4, 10}));
  for (const auto* text :
       {"4.2.1", "+4.2", "4.x", "4 .2", "4.", ".2", "4", "scripts", "4294967296.0"}) {
    EXPECT_EQ(parse_version(text), std::nullopt) << text;
  }
  EXPECT_EQ(lightroom_catalog_name("Travel Previews.lrdata"), "Travel");
  EXPECT_EQ(lightroom_catalog_name("Travel previews.LRDATA"), "Travel");
  EXPECT_EQ(lightroom_catalog_name("Travel Smart Previews.lrdata"), std::nullopt);
  EXPECT_EQ(lightroom_catalog_name(" Previews.lrdata"), std::nullopt);
  EXPECT_EQ(lightroom_catalog_name("   Previews.lrdata"), std::nullopt);

  const auto flags =
      detect_running_creative_apps({{"/Applications/Adobe After Effects 2025/aerendercore", "-x"},
                                    {"/opt/blender-4.2/blender"},
                                    {"Unity"},
                                    {""},
                                    {}});
  RunningCreativeApps expected;
  expected.adobeVideo = true;
  expected.blender = true;
  expected.unity = true;
  EXPECT_EQ(flags, expected);
  RunningCreativeApps resolve;
  match_creative_app_name(resolve, "DaVinci Resolve.app");
  match_creative_app_name(resolve, "Resolver");
  EXPECT_TRUE(resolve.resolve);
  EXPECT_FALSE(resolve.figma);
}

class CreativeApps : public ::testing::Test {
 protected:
  testing::ScanFixture f;
  RunningCreativeApps running;
  int probes = 0;
  std::chrono::seconds minimumAge{24 * 3600};

  ScannerFindings scan() {
    const auto& h = f.home();
    CreativeAppsContext context{h,
                                h / "Library/Application Support",
                                h / "Library/Application Support",
                                h / "tmp",
                                h / "Pictures",
                                h / "Movies",
                                h / "Documents",
                                h / "Library/Application Support",
                                f.root(),
                                {},
                                file_time_now(),
                                minimumAge,
                                [this] {
                                  ++probes;
                                  return running;
                                },
                                HostPlatform::MacOS};
    return scan_creative_apps_with(context);
  }
};

TEST_F(CreativeApps, MediaCacheIsOneItemAndARecentFolderWithholdsIt) {
  const std::string common = "Library/Application Support/Adobe/Common/";
  const auto fiveDaysAgo = days_ago(5);  // read once: a slow run may cross a second
  f.file(common + "Media Cache Files/a.cfa", 10, fiveDaysAgo);
  f.file(common + "Media Cache/b.pek", 20, days_ago(6));
  auto items = scan().items;
  ASSERT_EQ(describe(items), (Texts{"adobeMediaCache"}));
  EXPECT_EQ(items[0].path, f.home() / (common + "Media Cache Files"));
  EXPECT_EQ(items[0].paths, (std::vector<fs::path>{f.home() / (common + "Media Cache")}));
  EXPECT_EQ(items[0].size, 30u);
  EXPECT_EQ(items[0].modified, static_cast<std::uint64_t>(fiveDaysAgo));
  f.file(common + "Media Cache Files/new.cfa", 1, days_ago(1.0 / 24));
  EXPECT_TRUE(scan().items.empty());
  EXPECT_EQ(probes, 1);  // only the first scan found something to gate
}

TEST_F(CreativeApps, FamiliesInOrderWithLogsLast) {
  f.file("Library/Logs/CreativeCloud/ACC/acc.log", 5, days_ago(3));
  f.file("Library/Caches/Adobe/After Effects/Disk Cache/x", 5, days_ago(3));
  f.file("tmp/Photoshop Temp123", 5, days_ago(2));
  f.file("tmp/TemporaryItems/Adobe Photoshop 2025/Photoshop Temp9", 5, days_ago(2));
  f.file("Pictures/Lightroom/Travel Previews.lrdata/p", 5, days_ago(3));
  f.file("Pictures/Lightroom/Travel Smart Previews.lrdata/p", 5, days_ago(3));
  f.file("Pictures/Lightroom/Home Previews.lrdata", 5, days_ago(3));  // a file
  f.file("Movies/CacheClip/c", 5, days_ago(3));
  f.file("Library/Application Support/Epic/UnrealEngine/Common/DerivedDataCache/d", 5, days_ago(3));
  f.file("Library/Caches/Unity/upm/u", 5, days_ago(3));
  f.file("Library/Unity/cache/u", 5, days_ago(3));
  const auto items = scan().items;
  EXPECT_EQ(
      describe(items),
      (Texts{"afterEffectsDiskCache|" + (f.home() / "Library/Caches/Adobe/After Effects").string(),
             "photoshopTemp|Photoshop Temp123", "photoshopTemp|Photoshop Temp9",
             "lightroomPreviews|Travel", "resolveCache", "unrealDerivedDataCache",
             "unityPackageCache", "unityGlobalCache", "creativeCloudLogs|ACC"}));
  EXPECT_EQ(items[3].risk, kRiskModerate);
}

TEST_F(CreativeApps, RunningApplicationsDropTheirWholeFamily) {
  f.file("Library/Application Support/Adobe/Common/Media Cache/b", 20, days_ago(6));
  f.file("Library/Caches/Adobe/After Effects/x", 5, days_ago(3));
  f.file("tmp/Photoshop Temp1", 5, days_ago(2));
  f.file("Library/Logs/AdobeDownload/d.log", 5, days_ago(3));
  running.adobeVideo = true;
  EXPECT_EQ(describe(scan().items),
            (Texts{"photoshopTemp|Photoshop Temp1", "creativeCloudLogs|d.log"}));
  running = {};
  running.photoshop = true;
  EXPECT_EQ(describe(scan().items).size(), 3u);
}

TEST_F(CreativeApps, PhotoshopTempNeedsADayAndCutoffsAreStrict) {
  minimumAge = std::chrono::hours(1);
  const auto temp = f.file("tmp/Photoshop Temp1", 5, days_ago(23.0 / 24));
  EXPECT_TRUE(scan().items.empty());
  testing::set_mtime(temp, days_ago(25.0 / 24));
  EXPECT_EQ(scan().items.size(), 1u);
}

TEST_F(CreativeApps, BlenderSettingsOfRemovedVersions) {
  const std::string settings = "Library/Application Support/Blender/";
  for (const auto* version : {"3.6", "4.1", "4.3", "scripts"}) {
    f.file(settings + version + "/config/userpref.blend", 5, days_ago(10));
  }
  EXPECT_TRUE(scan().items.empty());  // nothing installed
  f.folder("/Applications/Blender.app/Contents/Resources/4.1");
  f.folder("Applications/blender-4.2.APP/Contents/Resources/4.2");
  EXPECT_EQ(describe(scan().items), (Texts{"blenderOldVersion|3.6"}));
}

TEST_F(CreativeApps, LinkedAndEmptyCachesAreNotListed) {
  f.file("elsewhere/u", 5, days_ago(3));
  fs::create_directories(f.home() / "Library/Caches/Unity");
  fs::create_directory_symlink(f.home() / "elsewhere", f.home() / "Library/Caches/Unity/upm");
  f.folder("Library/Unity/cache");
  EXPECT_TRUE(scan().items.empty());
  EXPECT_EQ(probes, 0);
}

TEST_F(CreativeApps, FinalCutRenderFilesAreNotes) {
  f.file("Movies/My Film.fcpbundle/Event 1/Render Files/r.mov", 40, days_ago(1));
  f.file("Movies/My Film.fcpbundle/Event 2/Render Files/r.mov", 2, days_ago(1));
  f.file("Movies/a/b/Deep.fcpbundle/E/Render Files/r.mov", 7, days_ago(1));
  f.file("Movies/a/b/c/TooDeep.fcpbundle/E/Render Files/r.mov", 7, days_ago(1));
  f.file("Movies/.fcpbundle/E/Render Files/r.mov", 7, days_ago(1));
  f.file("Movies/Empty.fcpbundle/E/x", 7, days_ago(1));
  const auto notes = scan().notes;
  ASSERT_EQ(notes.size(), 2u);
  std::map<std::string, std::uint64_t> byName;
  for (const auto& note : notes) byName[note.text.args.at(0)] = note.bytes;
  EXPECT_EQ(byName, (std::map<std::string, std::uint64_t>{{"My Film", 42}, {"Deep", 7}}));
}

TEST(CreativeAppsFamily, TheOverrideHomeIsReadAlone) {
  testing::ScanFixture f;
  f.environment().platform = HostPlatform::MacOS;  // Resolve's cache clips are a macOS place
  const auto other = f.folder("other");
  f.file("other/Movies/CacheClip/c", 5, days_ago(3));
  f.file("Movies/CacheClip/c", 5, days_ago(3));
  f.setVariable("ZELMOR_TARVO_CREATIVE_APPS_HOME", "");
  auto items = testing::run_family(scan_creative_apps, f.environment()).items;
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].path, f.home() / "Movies/CacheClip");
  f.setVariable("ZELMOR_TARVO_CREATIVE_APPS_HOME", other.string());
  items = testing::run_family(scan_creative_apps, f.environment()).items;
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].path, other / "Movies/CacheClip");
}

}  // namespace
}  // namespace zt::cleaner
