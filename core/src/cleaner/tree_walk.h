#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace zt::cleaner {

// One entry met by `walk_tree`: its path, its depth (the root is 0) and its own metadata
// (links not followed; absent when it cannot be read).
struct WalkEntry {
  const std::filesystem::path& path;
  std::size_t depth = 0;
  const struct stat* info = nullptr;

  bool is_regular_file() const { return info != nullptr && S_ISREG(info->st_mode); }
  bool is_directory() const { return info != nullptr && S_ISDIR(info->st_mode); }
};

struct WalkOptions {
  std::optional<std::size_t> maxDepth;          // entries deeper than this are not visited
  std::vector<std::filesystem::path> excluded;  // left out, with their whole subtree
  bool yieldRoot = true;
};

enum class WalkStep { Continue, Stop };

// Walks the tree at `root` depth-first in listing order: the root first (followed when it is
// a link), then every entry below it; links below the root are never descended into.
// Unreadable folders and entries are passed over; a root holding a NUL byte counts as
// unreadable. Answers false when the visitor stopped it.
bool walk_tree(const std::filesystem::path& root, const WalkOptions& options,
               const std::function<WalkStep(const WalkEntry&)>& visit);

// Component-wise path equality: repeated separators, a trailing separator and "." parts make
// no difference; nothing else is normalised.
bool same_path(const std::filesystem::path& a, const std::filesystem::path& b);

// True when `inner` lies strictly inside `outer`, compared component by component.
bool strictly_inside(const std::filesystem::path& inner, const std::filesystem::path& outer);

}  // namespace zt::cleaner
