#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zt_bridge/core_records.h"

namespace zt::files {

// Not used for more than 180 days: `now` minus the last use (0 when the use lies ahead) is
// above 15,552,000 seconds. Nothing is stale when the clock could not be read.
bool is_stale(std::uint64_t lastUsed, std::optional<std::uint64_t> now);

// The large-file scan with the clock reading given (seconds since 1970).
bridge::LargeFileScanData find_large_files_at(const std::string& root, std::uint64_t minSize,
                                              std::uint32_t maxResults,
                                              std::optional<std::uint64_t> now);

}  // namespace zt::files
