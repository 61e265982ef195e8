#include "cleaner/category_scanners.h"

#include <array>

namespace zt::cleaner {
namespace {

// Indexed by category tag.
constexpr std::array<CategoryScanner, 14> kScanners{
    scan_system_caches,
    scan_user_caches,
    scan_browser_caches,
    scan_logs,
    scan_system_logs,
    scan_downloads,
    scan_dev_tool_caches,
    scan_cloud_caches,
    scan_mail,
    scan_language_files,
    scan_ios_backups,
    scan_ai_tools,
    scan_dev_environments,
    scan_creative_apps,
};

}  // namespace

CategoryScanner scanner_for(JunkCategoryTag tag) {
  return kScanners[static_cast<std::size_t>(tag)];
}

}  // namespace zt::cleaner
