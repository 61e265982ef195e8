#pragma once

// Files of one size split into groups of equal content. Their first 4 KiB are compared first;
// files that agree there are read side by side to the end and compared block by block, each
// file read once and a group given up at its first difference, long files in several stretches
// at once. The SHA-256 is computed once per group that remains.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zt::files {

struct ContentGroup {
  std::string digest;                // SHA-256 of the shared content, lowercase hexadecimal
  std::vector<std::size_t> members;  // indexes into the paths given, ascending
};

// The groups of two or more of `paths` (files of `size` bytes by their status) whose contents
// are equal. Files whose first 4 KiB agree come together in the order of their first member,
// and the groups among them in the order of their own first member. A file that cannot be
// opened or read is left out.
std::vector<ContentGroup> same_content_groups(std::uint64_t size,
                                              std::span<const std::string> paths);

}  // namespace zt::files
