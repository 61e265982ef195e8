#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace zt::apps {

// The sum of the sizes of the regular files below `folder`, each read without following
// links; links inside are never followed, and entries or folders that cannot be read count
// nothing while the walk goes on. With a depth limit, a file directly inside the folder is on
// level 1 and deeper levels are not visited.
std::uint64_t folder_file_bytes(const std::filesystem::path& folder,
                                std::optional<int> maxDepth = std::nullopt);

// What a path measures: a regular file its size, a folder its files as above, a link and
// anything else 0. Nothing when the path's metadata cannot be read (links followed, so a
// link whose target is gone measures nothing).
std::optional<std::uint64_t> entry_bytes(const std::filesystem::path& path,
                                         std::optional<int> maxDepth = std::nullopt);

// What removing the path frees, as the leftover sheet offers it and the uninstall counts it:
// a file with another name outside the path frees nothing (its bytes stay with that name),
// one whose names all lie inside counts once; a link frees nothing of what it points to.
// Nothing when the path's metadata cannot be read (links followed).
std::optional<std::uint64_t> removal_bytes(const std::filesystem::path& path);

}  // namespace zt::apps
