// The browsers' cache folders ("browserData").
#include "cleaner/browser_caches.h"

#include <array>
#include <initializer_list>

#include "cleaner/category_scanners.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/user_places.h"

namespace zt::cleaner {
namespace fs = std::filesystem;
namespace {

using B = UserBase;

struct BrowserCaches {
  std::string_view name;
  std::initializer_list<UserPlace> folders;
};

// The macOS places, the Linux ones below the XDG cache and configuration folders with the snap
// and flatpak copies' caches below ~/snap and ~/.var/app, and those of another platform below
// "AppData"; a place that does not exist is passed over.
const std::array<BrowserCaches, 9> kBrowsers{{
    {"Chrome",
     {{B::Home, "Library/Caches/Google/Chrome"},
      {B::Home, "Library/Application Support/Google/Chrome/Default/Service Worker/CacheStorage"},
      {B::XdgCache, "google-chrome"},
      {B::XdgConfig, "google-chrome/Default/Service Worker/CacheStorage"},
      {B::Home, ".var/app/com.google.Chrome/cache/google-chrome"},
      {B::Home, "AppData/Local/Google/Chrome/User Data/Default/Cache"},
      {B::Home, "AppData/Local/Google/Chrome/User Data/Default/Code Cache"}}},
    {"Chromium",
     {{B::Home, "Library/Caches/Chromium"},
      {B::XdgCache, "chromium"},
      {B::Home, "snap/chromium/common/.cache/chromium"},
      {B::Home, ".var/app/org.chromium.Chromium/cache/chromium"}}},
    {"Firefox",
     {{B::Home, "Library/Caches/Firefox"},
      {B::XdgCache, "mozilla/firefox"},
      {B::Home, "snap/firefox/common/.cache/mozilla/firefox"},
      {B::Home, ".var/app/org.mozilla.firefox/cache/mozilla/firefox"},
      {B::Home, "AppData/Local/Mozilla/Firefox/Profiles"}}},
    {"Safari",
     {{B::Home, "Library/Caches/com.apple.Safari"},
      {B::Home, "Library/Caches/com.apple.Safari.SafeBrowsing"}}},
    {"Arc",
     {{B::Home, "Library/Caches/company.thebrowser.Browser"},
      {B::Home, "AppData/Local/Arc/User Data/Default/Cache"}}},
    {"Brave",
     {{B::Home, "Library/Caches/BraveSoftware/Brave-Browser"},
      {B::XdgCache, "BraveSoftware/Brave-Browser"},
      {B::Home, ".var/app/com.brave.Browser/cache/BraveSoftware/Brave-Browser"},
      {B::Home, "AppData/Local/BraveSoftware/Brave-Browser/User Data/Default/Cache"}}},
    {"Edge",
     {{B::Home, "Library/Caches/com.microsoft.edgemac"},
      {B::Home, "Library/Caches/Microsoft Edge"},
      {B::XdgCache, "microsoft-edge"},
      {B::Home, ".var/app/com.microsoft.Edge/cache/microsoft-edge"},
      {B::Home, "AppData/Local/Microsoft/Edge/User Data/Default/Cache"},
      {B::Home, "AppData/Local/Microsoft/Edge/User Data/Default/Code Cache"}}},
    {"Opera",
     {{B::Home, "Library/Caches/com.operasoftware.Opera"},
      {B::XdgCache, "opera"},
      {B::Home, ".var/app/com.opera.Opera/cache/opera"},
      {B::Home, "AppData/Local/Opera Software/Opera Stable/Cache"}}},
    {"Vivaldi",
     {{B::Home, "Library/Caches/com.vivaldi.Vivaldi"},
      {B::Home, "Library/Caches/Vivaldi"},
      {B::XdgCache, "vivaldi"},
      {B::Home, ".var/app/com.vivaldi.Vivaldi/cache/vivaldi"},
      {B::Home, "AppData/Local/Vivaldi/User Data/Default/Cache"}}},
}};

}  // namespace

std::vector<fs::path> browser_cache_folders(const ScanEnvironment& environment) {
  std::vector<fs::path> folders;
  for (const auto& browser : kBrowsers) {
    for (const auto place : browser.folders) {
      if (auto folder = resolve_place(environment, place)) folders.push_back(std::move(*folder));
    }
  }
  return folders;
}

ScannerFindings scan_browser_caches(const CategoryScanContext& context) {
  ScannerFindings findings;
  const auto cutoff = context.cutoff();
  for (const auto& browser : kBrowsers) {
    for (const auto place : browser.folders) {
      const auto folder = resolve_place(context.environment, place);
      if (!folder || !is_folder(*folder)) continue;
      const auto size = folder_size_and_newest(*folder);
      if (qualifies(size, cutoff)) {
        findings.items.push_back(make_item(
            *folder, label("browserCache", {std::string(browser.name)}), kRiskSafe, size));
      }
    }
  }
  return findings;
}

}  // namespace zt::cleaner
