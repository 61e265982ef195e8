// A Linux home holding every place of the cache, browser and developer-tool tables: each place is
// offered by exactly the category that owns it, and a scan counts each path once.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "cleaner/junk_categories.h"
#include "cleaner/junk_scan.h"
#include "cleaner/tree_walk.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

namespace fs = std::filesystem;
using testing::days_ago;

// The interface's developer-tool scan or its Browsers tab reports these; no category of the
// core may offer them.
constexpr std::string_view kInterface = "interface";
// This application's own folders and the browsers' own caches: no category offers them.
constexpr std::string_view kNoOne = "no one";

struct Place {
  std::string_view folder;  // below the home folder
  std::string_view owner;   // result key of the category that offers it
  std::string_view file = "data";
};

constexpr Place kPlaces[] = {
    // The browser table.
    {".cache/google-chrome", "browserData", "Default/Cache/data"},
    {".config/google-chrome/Default/Service Worker/CacheStorage", "browserData"},
    {".cache/chromium", "browserData", "Default/Cache/data"},
    {".cache/mozilla/firefox", "browserData", "a1.default/cache2/data"},
    {".cache/BraveSoftware/Brave-Browser", "browserData", "Default/Cache/data"},
    {".cache/microsoft-edge", "browserData", "Default/Cache/data"},
    {".cache/opera", "browserData"},
    {".cache/vivaldi", "browserData"},
    // The developer-tool table, conda's package archives and the Go module cache.
    {".cache/Homebrew", "devTools"},
    {".npm/_cacache", "devTools"},
    {".cache/yarn", "devTools", "v6/data"},
    {".yarn/berry/cache", "devTools"},
    {".local/share/pnpm/store", "devTools", "v3/data"},
    {".cache/pip", "devTools", "http/data"},
    {".pub-cache", "devTools"},
    {".cache/go-build", "devTools", "00/data"},
    {".cache/deno", "devTools", "gen/data"},
    {".cache/uv", "devTools"},
    {".cache/pypoetry", "devTools", "cache/data"},
    {".cache/composer", "devTools"},
    {".composer/cache", "devTools"},
    {".cache/org.swift.swiftpm", "devTools"},
    {".cache/ms-playwright", "devTools", "chromium-1/data"},
    {".cache/Cypress", "devTools", "13.0.0/data"},
    {".cache/electron", "devTools"},
    {".cache/electron-builder", "devTools"},
    {".cache/node-gyp", "devTools", "20.0.0/data"},
    {".gradle/caches", "devTools"},
    {".m2/repository", "devTools"},
    {".cargo/registry/cache", "devTools"},
    {".pnpm-store", "devTools"},
    {".cargo/registry/src", "devTools"},
    {".cargo/git/checkouts", "devTools"},
    {".bun/install/cache", "devTools"},
    {".nuget/packages", "devTools"},
    {".cache/puppeteer", "devTools"},
    {".node-gyp", "devTools"},
    {"miniforge3/pkgs", "devTools", "numpy-1.0.conda"},
    {"go/pkg/mod", "devTools", "cache/data"},
    // The folders of the cache-owner table that other categories own.
    {".cache/claude-cli-nodejs", "aiTools", "server/data"},
    {".cache/huggingface/hub/models--org--model", "aiTools", "blobs/data"},
    {".cache/lm-studio/models/maker/model", "aiTools", "model.gguf"},
    {".cache/Unity/upm", "creativeApps"},
    {".config/unity3d/cache", "creativeApps"},
    {".config/Epic/UnrealEngine/Common/DerivedDataCache", "creativeApps"},
    {".config/blender/4.1", "creativeApps"},
    {".config/JetBrains/IntelliJIdea2023.3", "devEnvironments"},
    {".cache/JetBrains", kInterface, "IntelliJIdea2024.1/data"},
    {".cache/Google/AndroidStudio2024.1", kInterface},
    {".cache/zed", kInterface},
    {".cache/netbeans", kInterface, "20/data"},
    {".config/Code/CachedData", kInterface},
    {".config/Code/Cache", kInterface, "Cache_Data/data"},
    {".config/Code - Insiders/CachedData", kInterface},
    {".config/Code - Insiders/Cache", kInterface},
    {".config/Cursor/CachedData", kInterface},
    {".config/Cursor/Cache", kInterface},
    {".config/Windsurf/CachedData", kInterface},
    {".config/Windsurf/Cache", kInterface},
    {".config/VSCodium/CachedData", kInterface},
    {".config/VSCodium/Cache", kInterface},
    {".config/Code - OSS/CachedData", kInterface},
    {".config/Code - OSS/Cache", kInterface},
    {".config/Code/CachedExtensionVSIXs", kInterface, "ms-python.python-2024.1"},
    {".config/Code/logs", kInterface, "20240101T101010/main.log"},
    {".config/Code/User/workspaceStorage", kInterface, "1a2b3c/state.vscdb"},
    {".config/Cursor/CachedExtensionVSIXs", kInterface},
    {".config/VSCodium/logs", kInterface, "20240101T101010/cache/main.log"},
    // Caches that no other category owns, and the user logs.
    {".cache/torch", "userCache", "hub/data"},
    {".cache/whisper", "userCache"},
    {".cache/thumbnails", "userCache", "normal/data.png"},
    {".config/Code/GPUCache", "userCache"},
    {".config/Slack/Cache", "userCache"},
    {".cache/logs", "logs", "tool.log"},
    {".local/state/log", "logs", "app.log"},
    // The browsers' profiles: the Browsers tab cleans their caches.
    {".config/google-chrome/Default/Cache", kInterface, "Cache_Data/data_1"},
    {".config/google-chrome/Profile 1/Cache", kInterface},
    {".config/google-chrome/Default/GPUCache", kNoOne},
    {".config/chromium/Default/Cache", kInterface},
    {".config/BraveSoftware/Brave-Browser/Default/Cache", kInterface},
    // This application's own folders.
    {".cache/Zelmor Tarvo", kNoOne, "qmlcache/a1b2.qmlc"},
    {".cache/zelmor_tarvo/app_icons", kNoOne, "0f1e.png"},
    {".config/Zelmor Tarvo", kNoOne, "Cache/data"},
    {".local/share/zelmor_tarvo/logs", kNoOne, "core.log"},
    {".local/state/zelmor_tarvo/log", kNoOne, "app.log"},
};

constexpr std::string_view kCategories[] = {
    "systemCache", "userCache", "browserData",     "logs",        "systemLogs",
    "downloads",   "devTools",  "cloudStorage",    "mail",        "languageFiles",
    "iosBackups",  "aiTools",   "devEnvironments", "creativeApps"};

bool overlaps(const fs::path& a, const fs::path& b) {
  return same_path(a, b) || strictly_inside(a, b) || strictly_inside(b, a);
}

bool offers(const JunkCategoryResult& category, const fs::path& place) {
  for (const auto& item : category.items) {
    if (overlaps(item.path, place)) return true;
    for (const auto& path : item.paths) {
      if (overlaps(path, place)) return true;
    }
  }
  return false;
}

class LinuxFixtureHome : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(f.environment().platform, HostPlatform::Linux);
    for (const auto& place : kPlaces) {
      f.file(std::string(place.folder) + "/" + std::string(place.file), 100, days_ago(3));
    }
    // The IDE version that superseded 2023.3, and the Blender that superseded 4.1.
    f.file(".config/JetBrains/IntelliJIdea2024.1/options/ide.xml", 10, days_ago(3));
    f.folder("/usr/share/blender/4.2");
  }

  JunkScanResult scan(std::vector<std::string> keys) {
    return run_junk_scan_in(JunkScanRequest{std::move(keys), 1, false, 30}, f.environment());
  }

  testing::ScanFixture f;
};

TEST_F(LinuxFixtureHome, EachPlaceIsOfferedByExactlyItsOwnCategory) {
  std::map<std::string, JunkCategoryResult> byKey;
  for (const auto key : kCategories) {
    auto result = scan({std::string(key)});  // one category per scan, as the cleaner page asks
    ASSERT_EQ(result.size(), 1u);
    byKey[std::string(key)] = std::move(result[0]);
  }
  for (const auto& place : kPlaces) {
    std::set<std::string> offeredBy;
    for (const auto& [key, category] : byKey) {
      if (offers(category, f.home() / place.folder)) offeredBy.insert(key);
    }
    const auto expected = place.owner == kInterface || place.owner == kNoOne
                              ? std::set<std::string>{}
                              : std::set<std::string>{std::string(place.owner)};
    EXPECT_EQ(offeredBy, expected) << place.folder;
  }
  // The current IDE version's settings stay.
  for (const auto& [key, category] : byKey) {
    EXPECT_FALSE(offers(category, f.home() / ".config/JetBrains/IntelliJIdea2024.1")) << key;
  }
}

TEST_F(LinuxFixtureHome, TheDataFolderTheInterfaceChoseIsNeverOffered) {
  f.file(".cache/chosen-data/logs/core.log", 100, days_ago(3));
  f.file(".cache/other/blob", 100, days_ago(3));
  f.environment().appDataFolder = f.home() / ".cache/chosen-data";
  const auto result = scan({"userCache", "logs"});
  for (const auto& category : result) {
    EXPECT_FALSE(offers(category, f.home() / ".cache/chosen-data")) << int(category.tag);
  }
  EXPECT_TRUE(offers(result[0], f.home() / ".cache/other"));
}

// A cache offers what a clean frees: a file that keeps a name outside it adds nothing, and a
// loose file with another name is not offered at all.
TEST_F(LinuxFixtureHome, AHardLinkedCacheFileIsOfferedAtWhatACleanFrees) {
  const auto shared = f.file(".cache/viewer/blob", 80'000, days_ago(3));
  f.file(".cache/viewer/own", 300, days_ago(3));
  fs::create_hard_link(shared, f.folder("Documents") / "blob");
  const auto loose = f.file(".cache/loose.bin", 5'000, days_ago(3));
  fs::create_hard_link(loose, f.home() / "Documents/loose.bin");
  const auto result = scan({"userCache"});
  ASSERT_EQ(result.size(), 1u);
  std::map<fs::path, std::uint64_t> sizes;
  for (const auto& item : result[0].items) sizes[item.path] = item.size;
  EXPECT_EQ(sizes[f.home() / ".cache/viewer"], 300u);
  EXPECT_FALSE(sizes.contains(f.home() / ".cache/loose.bin"));
}

TEST_F(LinuxFixtureHome, AScanOfEveryCategoryCountsEachPathOnce) {
  std::vector<std::string> keys(std::begin(kCategories), std::end(kCategories));
  keys.insert(keys.begin(), "appCache");  // the other name of the user caches
  const auto result = scan(keys);
  std::uint64_t total = 0;
  std::uint64_t unique = 0;
  std::vector<fs::path> seen;
  std::set<std::uint8_t> tags;
  for (const auto& category : result) {
    EXPECT_TRUE(tags.insert(category.tag).second) << "category " << int(category.tag) << " twice";
    total += category.totalBytes;
    for (const auto& item : category.items) {
      for (const auto& other : seen) EXPECT_FALSE(overlaps(item.path, other)) << item.path;
      seen.push_back(item.path);
      unique += item.size;
    }
  }
  EXPECT_EQ(total, unique);
  EXPECT_GT(total, 0u);
}

}  // namespace
}  // namespace zt::cleaner
