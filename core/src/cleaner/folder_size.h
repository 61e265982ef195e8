#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "cleaner/file_time.h"

struct stat;

namespace zt::cleaner {

// The regular files at or below a path: their total length, the newest modification time
// among them (1970-01-01 when none was read) and whether the walk ran to its end. A walk cut
// short by a stop leaves `complete` false; such a partial measure is never offered as an item.
struct FolderSize {
  std::uint64_t bytes = 0;
  FileTime newest{};
  bool complete = true;
};

// Sizes the tree at `path`, ticking the scan's progress for every entry (the root first).
// A link, the root included, is neither entered nor counted: a removal takes away the link
// and frees nothing of what it points to, so a link at `path` measures 0 bytes. The bytes are
// what removing the tree frees: a file with several names counts once, when the last of them
// is met, and not at all while one of its names lies outside the tree. The newest time is that
// of every regular file met.
// With `maxDepth`, only entries at most that many levels below the root are visited.
FolderSize folder_size_and_newest(const std::filesystem::path& path,
                                  std::optional<std::size_t> maxDepth = std::nullopt);

// The measure of one regular file met outside a folder walk (its length and modification
// time), counted into the scan's progress as the files of a walked folder are. A file with
// other names measures 0 bytes: removing this one frees nothing.
FolderSize regular_file_size(const struct stat& info);

// True when a measured folder may be offered: complete, not empty and, when a cutoff is
// given, its newest file strictly older than the cutoff.
bool qualifies(const FolderSize& size, std::optional<FileTime> cutoff);

}  // namespace zt::cleaner
