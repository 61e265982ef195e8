#include "cleaner/junk_scan.h"

#include <numeric>

#include "cleaner/category_scanners.h"

namespace zt::cleaner {

JunkScanResult run_junk_scan_in(const JunkScanRequest& request,
                                const ScanEnvironment& environment) {
  JunkScanResult result;
  const auto tags = parse_junk_categories(request.categories);
  const ScanOptions options{std::chrono::hours(request.minAgeHours),
                            std::chrono::days(request.downloadsOldDays), request.includeHidden};
  for (const auto tag : tags) {
    if (stop_at_category_boundary()) {
      break;
    }
    RunningProcessesOnce processes(environment.processes);
    const CategoryScanContext context{options, environment, processes};
    auto findings = scanner_for(tag)(context);
    JunkCategoryResult category;
    category.tag = static_cast<std::uint8_t>(tag);
    category.totalBytes =
        std::accumulate(findings.items.begin(), findings.items.end(), std::uint64_t{0},
                        [](std::uint64_t sum, const JunkItem& item) { return sum + item.size; });
    category.items = std::move(findings.items);
    category.notes = std::move(findings.notes);
    result.push_back(std::move(category));
  }
  return result;
}

JunkScanResult run_reported_junk_scan_in(const JunkScanRequest& request,
                                         const ScanEnvironment& environment,
                                         CancelCheck cancelCheck, ProgressRecordSink sink,
                                         ProgressClock clock) {
  ScopedProgressReporter reporter(std::move(cancelCheck), std::move(sink), std::move(clock));
  return run_junk_scan_in(request, environment);
}

JunkScanResult run_junk_scan(const JunkScanRequest& request) {
  return run_junk_scan_in(request, process_scan_environment());
}

}  // namespace zt::cleaner
