#pragma once

// How the cleaner engine's results become bridge records.

#include <cstdint>
#include <utility>
#include <vector>

#include "coded_text/coded_text.h"
#include "engines/cleaner_engine.h"
#include "zt_bridge/core_records.h"

namespace zt::operations {

// An idle project: its path and output folders as text, reclaimable bytes = the sum of the
// outputs' sizes, the activity time copied.
bridge::IdleProjectData to_idle_project_data(const cleaner::IdleProject& project);
std::vector<bridge::IdleProjectData> to_idle_projects_data(
    const std::vector<cleaner::IdleProject>& projects);

// The junk scan result in engine order: each category under its key, its items and notes
// through the engine's record conversions, the category byte totals summed into totalBytes
// and the categories' item counts into totalFiles. Inline so that it only needs the
// engine's conversions where an operation body uses it.
inline bridge::ScanResultData to_scan_result(cleaner::JunkScanResult categories,
                                             std::uint64_t durationMs) {
  bridge::ScanResultData result{};
  result.durationMs = durationMs;
  result.categories.reserve(categories.size());
  for (auto& category : categories) {
    result.totalBytes += category.totalBytes;
    result.totalFiles += category.item_count();
    result.categories.push_back(bridge::CategoryScanResult{
        std::string(coded_text::category_key(category.tag)),
        cleaner::to_junk_file_entries(std::move(category.items)), category.totalBytes,
        cleaner::to_junk_note_entries(std::move(category.notes))});
  }
  return result;
}

}  // namespace zt::operations
