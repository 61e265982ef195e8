#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/leftover_matching.h"
#include "zt_bridge/core_records.h"

namespace zt::apps {

// The folders of the user's library the leftover search looks into, in search order.
std::vector<std::filesystem::path> leftover_library_folders(const std::filesystem::path& home);

// Measures the path (links followed at the top, never inside) and appends it; a path whose
// metadata cannot be read is left out.
void add_leftover(std::vector<bridge::LeftoverFileData>& list, const std::filesystem::path& path,
                  const std::string& category, std::uint8_t risk);

// The folder search, in the order of the library folders; empty without a home folder.
std::vector<bridge::LeftoverFileData> find_leftovers(const LeftoverQuery& query);

// The search with the items another installed application claims dropped.
std::vector<bridge::LeftoverFileData> find_unclaimed_leftovers(const LeftoverQuery& query);

}  // namespace zt::apps
