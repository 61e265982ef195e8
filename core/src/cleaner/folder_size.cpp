#include "cleaner/folder_size.h"

#include "cleaner/scan_progress.h"
#include "cleaner/tree_walk.h"

namespace zt::cleaner {

FolderSize folder_size_and_newest(const std::filesystem::path& path,
                                  std::optional<std::size_t> maxDepth) {
  FolderSize size;
  WalkOptions options;
  options.maxDepth = maxDepth;
  size.complete = walk_tree(path, options, [&](const WalkEntry& entry) {
    if (!report_scan_entry(entry.path)) {
      return WalkStep::Stop;
    }
    // The root's own metadata follows a link; below it the entry's own type decides.
    if (entry.is_regular_file()) {
      size.bytes += static_cast<std::uint64_t>(entry.info->st_size);
      const auto modified = modification_time(*entry.info);
      if (modified > size.newest) {
        size.newest = modified;
      }
    }
    return WalkStep::Continue;
  });
  return size;
}

bool qualifies(const FolderSize& size, std::optional<FileTime> cutoff) {
  return size.complete && size.bytes > 0 && (!cutoff || size.newest < *cutoff);
}

}  // namespace zt::cleaner
