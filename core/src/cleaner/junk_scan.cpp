#include "cleaner/junk_scan.h"

#include <algorithm>
#include <numeric>

#include "cleaner/category_scanners.h"
#include "cleaner/offered_paths.h"
#include "cleaner/own_folders.h"
#include "cleaner/user_places.h"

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

// What a family found behind a link (a scan place made a link to a system folder, say) is
// not where it was looked for, so it is never offered. Items that a tool removes by name are
// not touched by path and keep their place.
bool in_scanned_place(const JunkItem& item, const ScanEnvironment& environment) {
  if (item.toolCommand) return true;
  const auto reached = [&](const std::filesystem::path& path) {
    return !path.is_absolute() || environment.reached_without_links(path);
  };
  return reached(item.path) && std::ranges::all_of(item.paths, reached);
}

// A Trash folder: the user's own, and those every volume keeps at its top (".Trash-<uid>",
// ".Trash"). Emptying one is Empty Trash's work, with its own confirmation.
bool is_trash_folder_name(const std::string& name) {
  return name == ".Trash" || name.starts_with(".Trash-");
}

bool in_or_is_trash(const std::filesystem::path& path) {
  return std::ranges::any_of(path,
                             [](const auto& part) { return is_trash_folder_name(part.native()); });
}

// A mount point is another file system, not a folder of this one: removing it fails as busy,
// and removing what it holds reaches into that volume.
bool is_or_holds_mount_point(const std::filesystem::path& path,
                             const std::vector<std::filesystem::path>& mountPoints) {
  const auto own = path.lexically_normal().native();
  return std::ranges::any_of(mountPoints, [&](const std::filesystem::path& mount) {
    const auto point = mount.lexically_normal().native();
    return point == own || point.starts_with(own.ends_with('/') ? own : own + "/");
  });
}

// Neither a Trash folder nor a mount point, nor inside one or holding one, is ever offered.
bool offerable(const JunkItem& item, const ScanEnvironment& environment) {
  if (item.toolCommand) return true;
  const auto fits = [&](const std::filesystem::path& path) {
    return !path.is_absolute() ||
           (!in_or_is_trash(path) && !is_or_holds_mount_point(path, environment.mountPoints));
  };
  return fits(item.path) && std::ranges::all_of(item.paths, fits);
}

}  // namespace

JunkScanResult run_junk_scan_in(const JunkScanRequest& request,
                                const ScanEnvironment& environment) {
  JunkScanResult result;
  const auto tags = distinct_in_order(parse_junk_categories(request.categories));
  OfferedPaths offered;
  for (const auto& folder : own_app_folders(environment)) offered.keep_out(folder);
  if (const auto data = user_base_folder(environment, UserBase::XdgData)) {
    offered.keep_out(*data / "Trash");
  }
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
      if (in_scanned_place(item, environment) && offerable(item, environment) &&
          offered.offer_once(item)) {
        category.items.push_back(std::move(item));
      }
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
                                         ProgressClock clock, CountedFiles* counted) {
  ScopedProgressReporter reporter(std::move(cancelCheck), std::move(sink), std::move(clock));
  auto found = run_junk_scan_in(request, environment);
  if (counted) *counted = counted_scan_files();
  return found;
}

JunkScanResult run_junk_scan(const JunkScanRequest& request) {
  return run_junk_scan_in(request, process_scan_environment());
}

}  // namespace zt::cleaner
