#pragma once

#include <filesystem>
#include <vector>

#include "cleaner/scan_context.h"
#include "deletion/path_components.h"

namespace zt::cleaner {

// A folder that a junk category offers or keeps for itself. With `anyNameWithPrefix`, its last
// component stands for every name that begins with it ("AndroidStudio" for each version).
struct ClaimedPlace {
  std::filesystem::path path;
  bool anyNameWithPrefix = false;
};

// The folders that other categories claim, asked by a scan that walks their parents: a path that
// a claim covers is left to its owner, and one that lies above a claim is looked into.
class ClaimedPlaces {
 public:
  explicit ClaimedPlaces(const std::vector<ClaimedPlace>& places);

  // The path is a claimed folder or lies inside one.
  bool covers(const std::filesystem::path& path) const;
  // A claimed folder lies strictly inside the path.
  bool lies_above(const std::filesystem::path& path) const;

 private:
  struct Claim {
    deletion::PathComponents components;
    bool anyNameWithPrefix = false;
  };
  std::vector<Claim> claims_;
};

// On Linux, the folders below the user's XDG cache and configuration folders that a category
// other than the user caches offers or owns: the browser and developer-tool folders as those
// scanners resolve them here, the AI tools', creative applications', user logs' and developer
// environments' folders, and the editors' and IDEs' caches that the interface's developer-tool
// scan reports.
ClaimedPlaces places_claimed_beside_user_caches(const ScanEnvironment& environment);

}  // namespace zt::cleaner
