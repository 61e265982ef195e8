#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zt::deletion {

// A path split for comparison: the root (when absolute) counts as the component "/"; repeated
// and trailing separators are ignored and "." is dropped after the first component; ".."
// stays a component of its own.
using PathComponents = std::vector<std::string>;

PathComponents split_components(std::string_view path);

// True when `base`'s components are all the first components of `path` (or they are equal).
bool starts_with_components(const PathComponents& path, const PathComponents& base);

// The components joined back into a path text ("/" alone for the root).
std::string join_components(const PathComponents& components);

}  // namespace zt::deletion
