#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "apps/leftover_matching.h"
#include "zt_bridge/core_records.h"

namespace zt::apps {

// How much a leftover matters to the user: None for caches and state that rebuild
// themselves, Warning for data the application kept for the user.
struct LeftoverRisk {
  static constexpr std::uint8_t None = 0;
  static constexpr std::uint8_t Warning = 1;
};

// The folders of the user's library the leftover search looks into, in search order.
std::vector<std::filesystem::path> leftover_library_folders(const std::filesystem::path& home);

// Every folder the leftover search looks into on this platform: the library folders, and on
// Linux the places Linux programs keep their files. Empty without a home folder.
std::vector<std::filesystem::path> leftover_folders();

// Measures the path (a link as the link alone, never anything inside) and appends it with the
// reason the uninstaller would refuse it, if any; a path whose metadata cannot be read is left
// out.
void add_leftover(std::vector<bridge::LeftoverFileData>& list, const std::filesystem::path& path,
                  const std::string& category, std::uint8_t risk);

// Every entry of `folder` whose name passes `accepts`, measured and added.
void add_matching(std::vector<bridge::LeftoverFileData>& list, const std::filesystem::path& folder,
                  const std::function<bool(const std::string&)>& accepts,
                  const std::string& category, std::uint8_t risk);

// The folder search, in the order of the library folders, then on Linux of its own places;
// empty without a home folder.
std::vector<bridge::LeftoverFileData> find_leftovers(const LeftoverQuery& query);

// The search with the items another installed application claims dropped.
std::vector<bridge::LeftoverFileData> find_unclaimed_leftovers(const LeftoverQuery& query);

}  // namespace zt::apps
