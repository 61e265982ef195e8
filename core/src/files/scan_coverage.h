#pragma once

// What a folder scan could not cover: a folder it could not search at all, and folders below
// it that it could not read or did not enter because they lie as deep as it goes.

#include <atomic>
#include <cstdint>

#include "files/walker.h"
#include "zt_bridge/core_records.h"

namespace zt::files {

// The answer's coverage when the folder could not be searched at all.
bridge::ScanCoverageData coverage_of(FolderProblem problem);

// The counts of one scan, kept by the threads of its walks.
class CoverageCount {
 public:
  // The walk options that count this scan's unreadable and unwalked folders.
  WalkOptions counting(WalkOptions options) {
    options.unreadableFolders = &unreadable_;
    options.unwalkedFolders = &unwalked_;
    return options;
  }
  bridge::ScanCoverageData data() const { return {0, unreadable_.load(), unwalked_.load()}; }

 private:
  std::atomic<std::uint64_t> unreadable_{0};
  std::atomic<std::uint64_t> unwalked_{0};
};

}  // namespace zt::files
