#pragma once

// The pieces of the duplicate finder that decide which copy of a group is the original.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "zt_bridge/core_records.h"

namespace zt::files {

// The name says it is a copy: "report (2)", "report copy 2", "rapport - copie",
// "copy of report" and their kin in six languages.
bool looks_like_copy(std::string_view path);

// Downloads, Desktop and the temporary folder, in canonical form where that can be computed.
std::vector<std::filesystem::path> transient_roots();

// Below one of the roots (by canonical form), or inside a Trash or recycle-bin folder.
bool is_transient_location(const std::string& path,
                           const std::vector<std::filesystem::path>& roots);

// is_transient_location for the regular files of one scan, each of their folders resolved
// once: a regular file's canonical form is its folder's joined with its name.
class TransientPlaces {
 public:
  TransientPlaces(std::vector<std::filesystem::path> roots,
                  const std::vector<const std::string*>& files);
  bool contains(const std::string& path) const;

 private:
  std::vector<std::filesystem::path> roots_;
  std::unordered_map<std::string, std::filesystem::path> folders_;  // empty: unresolved
};

// The index of the file that looks like the original: outside transient places, not named
// like a copy, most recently modified, shortest path, first in byte order; a complete tie
// goes to the later file.
std::size_t choose_original(const std::vector<bridge::DuplicateFileData>& files,
                            const std::vector<std::filesystem::path>& roots);
std::size_t choose_original(const std::vector<bridge::DuplicateFileData>& files,
                            const std::function<bool(const std::string&)>& isTransient);

// The duplicate scan with a limit on the candidates its first walk keeps in memory; past the
// limit the folder is walked a second time. The answer is the same whatever the limit.
bridge::DuplicateScanResultData find_duplicate_files_keeping(const std::string& path,
                                                             std::uint64_t minSize,
                                                             bool includeHidden,
                                                             std::size_t maxKeptCandidates);

}  // namespace zt::files
