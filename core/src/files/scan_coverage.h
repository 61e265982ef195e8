#pragma once

// What a folder scan could not cover: a folder it could not search at all, folders below it it
// could not read, and entries left out because their path is not valid UTF-8. Such a path
// would reach the interface changed, and a changed path can name another file, so it never
// leaves the core.

#include <atomic>
#include <cstdint>
#include <string_view>

#include "files/walker.h"
#include "zt_bridge/core_records.h"

namespace zt::files {

// The answer's coverage when the folder could not be searched at all.
bridge::ScanCoverageData coverage_of(FolderProblem problem);

// The counts of one scan, kept by the threads of its walks.
class CoverageCount {
 public:
  // The walk options that count this scan's unreadable folders.
  WalkOptions counting(WalkOptions options) {
    options.unreadableFolders = &unreadable_;
    return options;
  }
  // True when the path may be reported; otherwise it is counted as left out.
  bool admits(std::string_view path);
  bridge::ScanCoverageData data() const { return {0, unreadable_.load(), leftOut_.load()}; }

 private:
  std::atomic<std::uint64_t> unreadable_{0};
  std::atomic<std::uint64_t> leftOut_{0};
};

}  // namespace zt::files
