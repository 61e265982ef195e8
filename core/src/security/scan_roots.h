#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "deletion/path_components.h"

namespace zt::security {

// The roots of one malware scan and where they meet: a file inside a listed folder that is
// listed too, or one folder given under two names (a link, another spelling), is examined
// and counted once. A file is known by its real path's bytes: the walks never follow a link
// below a root, so that is the root's real path joined with the names below the root. Only
// the files below two roots at once are remembered.
class ScanRoots {
 public:
  explicit ScanRoots(const std::vector<std::string>& roots);

  // Whether the entry at `walked` (its path as the walk of root `index` gives it) was met
  // before in this scan; remembers it.
  bool seen_before(std::size_t index, std::string_view walked);

 private:
  struct Root {
    std::string given;
    std::optional<std::string> real;  // none when it cannot be resolved (the walk finds nothing)
    deletion::PathComponents parts;   // of the real path
    std::vector<deletion::PathComponents> shared;  // folders below which another root walks too
  };

  std::vector<Root> roots_;
  std::unordered_set<std::string> seen_;
};

}  // namespace zt::security
