#pragma once

// Listing the old entries of one folder as junk items.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cleaner/file_time.h"
#include "cleaner/scanner_helpers.h"

namespace zt::cleaner {

using EntryFilter = std::function<bool(const std::filesystem::path& entry, bool isDirectory)>;
using NameLabel = std::function<coded_text::CodedText(const std::string& name)>;

// One item per entry of `folder` that the filter accepts and that is not empty and whose newest
// file is strictly older than the cutoff; links and unreadable entries are passed over.
// Ordered by path text.
std::vector<JunkItem> list_old_children(const std::filesystem::path& folder, FileTime cutoff,
                                        const EntryFilter& filter, std::uint8_t risk,
                                        const NameLabel& labelFor);

// The folder's entries ordered by name; empty when it cannot be read.
std::vector<std::filesystem::path> list_dir_sorted(const std::filesystem::path& folder);

}  // namespace zt::cleaner
