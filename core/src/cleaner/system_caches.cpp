// The machine-wide cache folders ("systemCache").
#include <sys/stat.h>

#include <string_view>
#include <system_error>
#include <vector>

#include "cleaner/cache_patterns.h"
#include "cleaner/category_scanners.h"
#include "cleaner/scanner_helpers.h"
#include "helpers/dir_entries.h"

namespace zt::cleaner {
namespace fs = std::filesystem;
namespace {

void scan_system_cache_folder(const fs::path& folder, FileTime cutoff,
                              std::vector<JunkItem>& items) {
  std::error_code error;
  for (const auto& entry : helpers::readable_dir_entries(folder, error)) {
    const auto name = file_name_text(entry.path());
    if (is_browser_cache_name(name)) {
      continue;  // reported by the browser category
    }
    struct stat info {};
    if (::lstat(entry.path().c_str(), &info) != 0 || S_ISLNK(info.st_mode)) {
      continue;  // a link frees nothing of what it points to
    }
    if (!S_ISDIR(info.st_mode)) {
      const auto modified = modification_time(info);
      if (modified < cutoff && info.st_size > 0) {
        items.push_back(make_item(entry.path(), label("systemCache", {name}), kRiskSafe,
                                  regular_file_size(info)));
      }
      continue;
    }
    const auto size = folder_size_and_newest(entry.path());
    if (qualifies(size, cutoff)) {
      items.push_back(make_item(entry.path(), label("systemCache", {name}), kRiskSafe, size));
    }
  }
}

}  // namespace

ScannerFindings scan_system_caches(const CategoryScanContext& context) {
  const auto cutoff = context.cutoff();
  ScannerFindings findings;
  // On Linux every folder of /var/cache belongs to the package manager or a system tool
  // (debconf keeps its database there), and the package cache has a maintenance action of
  // its own: none of it is junk to offer, and the category has no place there at all.
  if (context.environment.platform == HostPlatform::Linux) return findings;
  for (const std::string_view root : {"/Library/Caches", "/var/cache"}) {
    const auto folder = context.environment.system(root);
    if (is_folder(folder)) {
      scan_system_cache_folder(folder, cutoff, findings.items);
    }
  }
  return findings;
}

}  // namespace zt::cleaner
