// The local cache and log folders of the cloud-storage clients, each folder one item.
#include <algorithm>
#include <array>

#include "cleaner/category_scanners.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/tree_walk.h"

namespace zt::cleaner {

namespace {

struct CloudTarget {
  std::string_view relative;
  std::string_view code;
  std::string_view client;
};

constexpr std::array<CloudTarget, 6> kTargets{{
    {".dropbox.cache", "cloudCache", "Dropbox"},
    {"Dropbox/.dropbox.cache", "cloudCache", "Dropbox"},
    {"Library/Mobile Documents/com~apple~CloudDocs/.cache", "cloudCache", "iCloud"},
    {"Library/CloudStorage/OneDrive-Personal/.cache", "cloudCache", "OneDrive"},
    {"Library/Application Support/Google/DriveFS/cache", "cloudCache", "Google Drive"},
    {"Library/Logs/Google/DriveFS", "cloudLogs", "Google Drive"},
}};

}  // namespace

ScannerFindings scan_cloud_caches(const CategoryScanContext& context) {
  ScannerFindings findings;
  std::vector<std::filesystem::path> measured;
  for (const auto& target : kTargets) {
    const auto folder = context.environment.in_home(target.relative);
    if (!folder || !is_folder(*folder)) continue;
    if (std::ranges::any_of(measured, [&](const auto& seen) { return same_path(seen, *folder); })) {
      continue;
    }
    measured.push_back(*folder);
    const auto size = folder_size_and_newest(*folder);
    if (!qualifies(size, std::nullopt)) continue;
    findings.items.push_back(
        make_item(*folder, label(target.code, {std::string(target.client)}), kRiskModerate, size));
  }
  return findings;
}

}  // namespace zt::cleaner
