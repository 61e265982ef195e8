#include "cleaner/junk_scan.h"

#include <algorithm>
#include <numeric>

#include "cleaner/category_scanners.h"
#include "cleaner/offered_paths.h"

namespace zt::cleaner {
namespace {

// The requested categories, each once: "appCache" and "userCache", or a key named twice, are
// one scan of one category.
std::vector<JunkCategoryTag> distinct_in_order(std::vector<JunkCategoryTag> tags) {
  std::vector<JunkCategoryTag> distinct;
  for (const auto tag : tags) {
    if (std::ranges::find(distinct, tag) == distinct.end()) distinct.push_back(tag);
  }
  return distinct;
}

}  // namespace

JunkScanResult run_junk_scan_in(const JunkScanRequest& request,
                                const ScanEnvironment& environment) {
  JunkScanResult result;
  const auto tags = distinct_in_order(parse_junk_categories(request.categories));
  OfferedPaths offered;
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
    for (auto& item : findings.items) {
      if (offered.offer_once(item)) category.items.push_back(std::move(item));
    }
    offered.end_category();
    category.totalBytes =
        std::accumulate(category.items.begin(), category.items.end(), std::uint64_t{0},
                        [](std::uint64_t sum, const JunkItem& item) { return sum + item.size; });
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
