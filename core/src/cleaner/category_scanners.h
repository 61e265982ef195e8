#pragma once

#include "cleaner/junk_categories.h"
#include "cleaner/scan_context.h"

namespace zt::cleaner {

// The scanner family of one junk category. A family reads everything through its context,
// calls `report_scan_entry` for every entry it visits and obeys its answer, never fails
// (what cannot be read only means fewer items) and offers no item whose measure a stop cut
// short.
using CategoryScanner = ScannerFindings (*)(const CategoryScanContext& context);

// The family registered for a category (category_scanners.cpp holds the table).
CategoryScanner scanner_for(JunkCategoryTag tag);

// The family entries, one per category.
ScannerFindings scan_system_caches(const CategoryScanContext& context);
ScannerFindings scan_user_caches(const CategoryScanContext& context);
ScannerFindings scan_browser_caches(const CategoryScanContext& context);
ScannerFindings scan_logs(const CategoryScanContext& context);
ScannerFindings scan_system_logs(const CategoryScanContext& context);
ScannerFindings scan_downloads(const CategoryScanContext& context);
ScannerFindings scan_dev_tool_caches(const CategoryScanContext& context);
ScannerFindings scan_cloud_caches(const CategoryScanContext& context);
ScannerFindings scan_mail(const CategoryScanContext& context);
ScannerFindings scan_language_files(const CategoryScanContext& context);
ScannerFindings scan_ios_backups(const CategoryScanContext& context);
ScannerFindings scan_ai_tools(const CategoryScanContext& context);
ScannerFindings scan_dev_environments(const CategoryScanContext& context);
ScannerFindings scan_creative_apps(const CategoryScanContext& context);

}  // namespace zt::cleaner
