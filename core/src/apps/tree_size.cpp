#include "apps/tree_size.h"

#include <sys/stat.h>

#include <algorithm>

#include "cleaner/tree_walk.h"
#include "files/file_names.h"

namespace zt::apps {

std::uint64_t folder_file_bytes(const std::filesystem::path& folder, std::optional<int> maxDepth) {
  cleaner::WalkOptions options;
  options.yieldRoot = false;
  if (maxDepth) options.maxDepth = static_cast<std::size_t>(std::max(*maxDepth, 0));
  std::uint64_t total = 0;
  // The walk passes over whatever it cannot read, whatever the reason, and goes on.
  cleaner::walk_tree(folder, options, [&](const cleaner::WalkEntry& entry) {
    if (entry.is_regular_file()) total += static_cast<std::uint64_t>(entry.info->st_size);
    return cleaner::WalkStep::Continue;
  });
  return total;
}

std::optional<std::uint64_t> entry_bytes(const std::filesystem::path& path,
                                         std::optional<int> maxDepth) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  struct stat own {};
  // Removing a link takes the link alone: what it points to stays and frees nothing.
  if (::lstat(path.c_str(), &own) != 0 || S_ISLNK(own.st_mode)) return 0;
  if (S_ISREG(status.st_mode)) return static_cast<std::uint64_t>(status.st_size);
  if (S_ISDIR(status.st_mode)) return folder_file_bytes(path, maxDepth);
  return 0;
}

std::optional<std::uint64_t> removal_bytes(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  struct stat own {};
  if (::lstat(path.c_str(), &own) != 0 || S_ISLNK(own.st_mode)) return 0;
  if (S_ISREG(own.st_mode)) {
    return files::has_other_names(own.st_nlink) ? 0 : static_cast<std::uint64_t>(own.st_size);
  }
  if (!S_ISDIR(own.st_mode)) return 0;
  cleaner::WalkOptions options;
  options.yieldRoot = false;
  files::NamesWithin names;
  std::uint64_t total = 0;
  cleaner::walk_tree(path, options, [&](const cleaner::WalkEntry& entry) {
    if (entry.is_regular_file() &&
        names.completes(files::FileId::of(*entry.info), entry.info->st_nlink)) {
      total += static_cast<std::uint64_t>(entry.info->st_size);
    }
    return cleaner::WalkStep::Continue;
  });
  return total;
}

}  // namespace zt::apps
