#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cleaner/scan_context.h"
#include "cleaner/scanner_helpers.h"

namespace zt::cleaner {

// The table of tool caches, then conda package archives, then Xcode archives.
std::vector<JunkItem> scan_tool_caches(const UserFolders& folders,
                                       const ScanEnvironment& environment);

// The folders this category looks at in this environment (the table's locations, the conda
// package folders and the Go module cache), whether they exist or not.
std::vector<std::filesystem::path> tool_cache_places(const ScanEnvironment& environment);

// Reads lines from a text one at a time.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}
  std::optional<std::string_view> next();

 private:
  std::string_view rest_;
  bool done_ = false;
};

// The next line, trimmed, when it is an absolute path; nothing otherwise.
std::optional<std::string> next_absolute_line(LineReader& lines);

// A lower-cased name ending in ".conda" (longer than 6 bytes) or ".tar.bz2" (longer than 8).
bool is_conda_package_archive(std::string_view fileName);

}  // namespace zt::cleaner
