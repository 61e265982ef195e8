#include "cleaner/folder_size.h"

#include <sys/stat.h>

#include "cleaner/scan_progress.h"
#include "cleaner/tree_walk.h"
#include "files/file_names.h"

namespace zt::cleaner {

FolderSize folder_size_and_newest(const std::filesystem::path& path,
                                  std::optional<std::size_t> maxDepth) {
  FolderSize size;
  struct stat own {};
  if (::lstat(path.c_str(), &own) == 0 && S_ISLNK(own.st_mode)) {
    size.complete = report_scan_entry(path);
    return size;
  }
  WalkOptions options;
  options.maxDepth = maxDepth;
  files::FirstNames firstNames;
  size.complete = walk_tree(path, options, [&](const WalkEntry& entry) {
    if (!report_scan_entry(entry.path)) {
      return WalkStep::Stop;
    }
    // A file with several names here counts once, under the first one met, as du counts it.
    if (entry.is_regular_file() &&
        !firstNames.earlier(files::FileId::of(*entry.info), entry.info->st_nlink, 0)) {
      size.bytes += static_cast<std::uint64_t>(entry.info->st_size);
      count_scan_file(static_cast<std::uint64_t>(entry.info->st_size));
      const auto modified = modification_time(*entry.info);
      if (modified > size.newest) {
        size.newest = modified;
      }
    }
    return WalkStep::Continue;
  });
  return size;
}

FolderSize regular_file_size(const struct stat& info) {
  const auto bytes = static_cast<std::uint64_t>(info.st_size);
  count_scan_file(bytes);
  return FolderSize{bytes, modification_time(info), true};
}

bool qualifies(const FolderSize& size, std::optional<FileTime> cutoff) {
  return size.complete && size.bytes > 0 && (!cutoff || size.newest < *cutoff);
}

}  // namespace zt::cleaner
