#include "cleaner/folder_size.h"

#include <sys/stat.h>

#include <algorithm>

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
  // What a removal frees: a file's bytes go with its last name, so a file counts once all its
  // names have been met here, and never while one lies outside.
  files::NamesWithin names;
  size.complete = walk_tree(path, options, [&](const WalkEntry& entry) {
    if (!report_scan_entry(entry.path)) {
      return WalkStep::Stop;
    }
    if (!entry.is_regular_file()) {
      return WalkStep::Continue;
    }
    if (names.completes(files::FileId::of(*entry.info), entry.info->st_nlink)) {
      size.bytes += static_cast<std::uint64_t>(entry.info->st_size);
      count_scan_file(static_cast<std::uint64_t>(entry.info->st_size));
    }
    size.newest = std::max(size.newest, modification_time(*entry.info));
    return WalkStep::Continue;
  });
  return size;
}

FolderSize regular_file_size(const struct stat& info) {
  // A file with another name keeps its bytes when this one goes.
  const auto bytes =
      files::has_other_names(info.st_nlink) ? 0 : static_cast<std::uint64_t>(info.st_size);
  if (bytes > 0) count_scan_file(bytes);
  return FolderSize{bytes, modification_time(info), true};
}

bool qualifies(const FolderSize& size, std::optional<FileTime> cutoff) {
  return size.complete && size.bytes > 0 && (!cutoff || size.newest < *cutoff);
}

}  // namespace zt::cleaner
