// The large-file scan: every regular file of at least a given size below a folder, biggest
// first, each file once however many names it has.

#include "files/large_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>

#include "engines/security_engine.h"
#include "files/file_names.h"
#include "files/file_reading.h"
#include "files/parallel_walk.h"
#include "files/scan_coverage.h"
#include "helpers/path_text.h"
#include "zt_bridge/core_records.h"

namespace zt::files {
namespace {

constexpr std::uint64_t kStaleSeconds = 15'552'000;  // 180 days

// One name of a large file, met in the walk.
struct FoundName {
  bridge::LargeFileData file;
  FileId id;
};

// The files in walk order, each under the first of its names; its later names join it.
std::vector<bridge::LargeFileData> once_each(std::vector<FoundName> names) {
  std::vector<bridge::LargeFileData> files;
  FirstNames firstNames;
  for (auto& name : names) {
    if (const auto first = firstNames.earlier(name.id, name.file.nameCount, files.size())) {
      files[*first].otherNames.push_back(std::move(name.file.path));
    } else {
      files.push_back(std::move(name.file));
    }
  }
  return files;
}

}  // namespace

bool is_stale(std::uint64_t lastUsed, std::optional<std::uint64_t> now) {
  if (!now) return false;
  const std::uint64_t age = *now > lastUsed ? *now - lastUsed : 0;
  return age > kStaleSeconds;
}

bridge::LargeFileScanData find_large_files_at(const std::string& root, std::uint64_t minSize,
                                              std::uint32_t maxResults,
                                              std::optional<std::uint64_t> now) {
  if (const auto problem = folder_problem(root); problem != FolderProblem::None) {
    return {{}, coverage_of(problem)};
  }
  if (maxResults == 0 || files::has_hidden_component(root)) return {};
  CoverageCount count;
  auto visit = [&](const files::WalkEntry& entry, std::vector<FoundName>& out) {
    // Nothing below a hidden folder is listed, so the walk need not go there.
    if (entry.depth() > 0 && entry.name().starts_with('.')) {
      return files::WalkControl::SkipSubtree;
    }
    if (!entry.is_regular()) return files::WalkControl::Continue;
    const auto status = entry.stat_no_follow();
    if (!status || static_cast<std::uint64_t>(status->st_size) < minSize) {
      return files::WalkControl::Continue;
    }
    const std::uint64_t modified = files::unix_seconds(status->st_mtim);
    const std::uint64_t accessed = files::unix_seconds(status->st_atim);
    const std::string name(entry.name());
    out.push_back({bridge::LargeFileData{helpers::shown_path(name),
                                         entry.path(),
                                         static_cast<std::uint64_t>(status->st_size),
                                         static_cast<std::uint8_t>(classify_file(name)),
                                         modified,
                                         accessed,
                                         is_stale(accessed != 0 ? accessed : modified, now),
                                         static_cast<std::uint64_t>(status->st_nlink),
                                         {}},
                   FileId::of(*status)});
    return files::WalkControl::Continue;
  };
  auto found =
      once_each(files::walk_tree_parallel<FoundName>(root, count.counting({}), visit).findings);
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.size > b.size; });
  if (found.size() > maxResults) found.resize(maxResults);
  return {std::move(found), count.data()};
}

bridge::LargeFileScanData find_large_files(const std::string& root, std::uint64_t minSize,
                                           std::uint32_t maxResults) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  std::optional<std::uint64_t> now;
  if (seconds > 0) now = static_cast<std::uint64_t>(seconds);
  return find_large_files_at(root, minSize, maxResults, now);
}

}  // namespace zt::files
