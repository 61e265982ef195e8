// The bridge operations of the file tools: compute_file_integrity and check_file_integrity,
// find_duplicates, the disk walks scan_large_files and scan_disk_usage, and shred_files.

#include "engines/security_engine.h"
#include "files/scan_coverage.h"
#include "helpers/path_text.h"
#include "operations/blocking_operation.h"
#include "operations/request_path.h"
#include "zt_bridge/operation_handlers.h"

namespace zt::operations {
namespace {

const ScanCoverageData kNoSuchFolder = files::coverage_of(files::FolderProblem::Missing);

// The answer of scan_disk_usage for a refused root and for lost work.
DiskUsageScanData placeholder_scan(const std::string& root, ScanCoverageData coverage) {
  return {
      {"", root, 0, true, static_cast<std::uint8_t>(files::FileClass::Other), {}, 0}, coverage, {}};
}

}  // namespace

IntegrityBaselineData compute_file_integrity(std::vector<std::string> paths) {
  return run_blocking_operation(
      [paths = without_nul_paths(std::move(paths))] {
        return files::compute_integrity_baseline(paths);
      },
      IntegrityBaselineData{});
}

IntegrityCheckData check_file_integrity(std::vector<FileIntegrityEntry> baseline,
                                        std::vector<std::string> paths, std::uint64_t taken_at) {
  // A recorded path holding a NUL byte names no file, so there is nothing to compare it with.
  std::erase_if(baseline, [](const FileIntegrityEntry& entry) {
    return helpers::holds_nul_byte(entry.path);
  });
  return run_blocking_operation(
      [baseline = std::move(baseline), paths = without_nul_paths(std::move(paths)), taken_at] {
        return files::compare_integrity_baseline(baseline, paths, taken_at);
      },
      IntegrityCheckData{});
}

DuplicateScanResultData find_duplicates(std::string path, std::uint64_t min_size,
                                        bool include_hidden) {
  if (!is_valid_request_path(path)) return DuplicateScanResultData{{}, 0, 0, kNoSuchFolder};
  return run_blocking_operation(
      [path = std::move(path), min_size, include_hidden] {
        return files::find_duplicate_files(path, min_size, include_hidden);
      },
      DuplicateScanResultData{});
}

LargeFileScanData scan_large_files(std::string root, std::uint64_t min_size,
                                   std::uint32_t max_results) {
  if (!is_valid_request_path(root)) return {{}, kNoSuchFolder};
  return run_blocking_operation(
      [root = std::move(root), min_size, max_results] {
        return files::find_large_files(root, min_size, max_results);
      },
      LargeFileScanData{});
}

DiskUsageScanData scan_disk_usage(std::string root) {
  if (!is_valid_request_path(root)) return placeholder_scan(root, kNoSuchFolder);
  return run_blocking_operation([copy = root] { return files::build_disk_usage_tree(copy); },
                                placeholder_scan(root, {}));
}

ShredResultData shred_files(std::vector<std::string> paths, std::uint32_t passes) {
  return run_blocking_operation(
      [paths = std::move(paths), passes] { return files::shred_paths(paths, passes); },
      ShredResultData{0, 0, 1, {kTaskPanicked}});
}

}  // namespace zt::operations
