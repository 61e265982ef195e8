// The browsers' cache folders ("browserData").
#include <array>
#include <initializer_list>

#include "cleaner/category_scanners.h"
#include "cleaner/scanner_helpers.h"

namespace zt::cleaner {
namespace {

struct BrowserCaches {
  std::string_view name;
  std::initializer_list<std::string_view> folders;
};

const std::array<BrowserCaches, 8> kBrowsers{{
    {"Chrome",
     {"Library/Caches/Google/Chrome",
      "Library/Application Support/Google/Chrome/Default/Service Worker/CacheStorage",
      ".cache/google-chrome", "AppData/Local/Google/Chrome/User Data/Default/Cache",
      "AppData/Local/Google/Chrome/User Data/Default/Code Cache"}},
    {"Firefox",
     {"Library/Caches/Firefox", ".cache/mozilla/firefox",
      "AppData/Local/Mozilla/Firefox/Profiles"}},
    {"Safari", {"Library/Caches/com.apple.Safari", "Library/Caches/com.apple.Safari.SafeBrowsing"}},
    {"Arc",
     {"Library/Caches/company.thebrowser.Browser", "AppData/Local/Arc/User Data/Default/Cache"}},
    {"Brave",
     {"Library/Caches/BraveSoftware/Brave-Browser", ".cache/BraveSoftware/Brave-Browser",
      "AppData/Local/BraveSoftware/Brave-Browser/User Data/Default/Cache"}},
    {"Edge",
     {"Library/Caches/com.microsoft.edgemac", "Library/Caches/Microsoft Edge",
      ".cache/microsoft-edge", "AppData/Local/Microsoft/Edge/User Data/Default/Cache",
      "AppData/Local/Microsoft/Edge/User Data/Default/Code Cache"}},
    {"Opera",
     {"Library/Caches/com.operasoftware.Opera", ".cache/opera",
      "AppData/Local/Opera Software/Opera Stable/Cache"}},
    {"Vivaldi",
     {"Library/Caches/com.vivaldi.Vivaldi", "Library/Caches/Vivaldi", ".cache/vivaldi",
      "AppData/Local/Vivaldi/User Data/Default/Cache"}},
}};

}  // namespace

ScannerFindings scan_browser_caches(const CategoryScanContext& context) {
  ScannerFindings findings;
  const auto& home = context.environment.home;
  if (!home) {
    return findings;
  }
  const auto cutoff = context.cutoff();
  for (const auto& browser : kBrowsers) {
    for (const auto relative : browser.folders) {
      const auto folder = join_relative_path(*home, relative);
      if (!is_folder(folder)) continue;
      const auto size = folder_size_and_newest(folder);
      if (qualifies(size, cutoff)) {
        findings.items.push_back(
            make_item(folder, label("browserCache", {std::string(browser.name)}), kRiskSafe, size));
      }
    }
  }
  return findings;
}

}  // namespace zt::cleaner
