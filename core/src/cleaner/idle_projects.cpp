#include "cleaner/idle_projects.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>

#include "cleaner/file_time.h"
#include "cleaner/scan_progress.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/tree_walk.h"
#include "deletion/deletion_check.h"
#include "files/file_names.h"

namespace zt::cleaner {
namespace fs = std::filesystem;

namespace {

struct EntryInfo {
  std::string name;
  fs::path path;
  struct stat info {};
};

std::vector<EntryInfo> list_entries(const fs::path& folder, bool& listed) {
  std::vector<EntryInfo> entries;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  listed = !error;
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    EntryInfo entry{file_name_text(it->path()), it->path(), {}};
    if (::lstat(entry.path.c_str(), &entry.info) == 0) entries.push_back(std::move(entry));
  }
  return entries;
}

bool marker_matches(std::string_view marker, std::string_view name) {
  if (marker.ends_with('*')) return name.starts_with(marker.substr(0, marker.size() - 1));
  return marker == name;
}

struct Detection {
  std::vector<std::string> kinds;
  std::vector<std::string_view> outputs;  // flattened, kind by kind
};

Detection detect_kinds(const std::vector<EntryInfo>& entries) {
  Detection detection;
  for (const auto& kind : project_kinds()) {
    const bool present = std::ranges::any_of(entries, [&](const EntryInfo& entry) {
      return S_ISREG(entry.info.st_mode) &&
             std::ranges::any_of(kind.markers, [&](std::string_view marker) {
               return marker_matches(marker, entry.name);
             });
    });
    if (!present) continue;
    detection.kinds.emplace_back(kind.key);
    detection.outputs.insert(detection.outputs.end(), kind.outputs.begin(), kind.outputs.end());
  }
  return detection;
}

std::uint64_t seconds_of(const struct stat& info) {
  return info.st_mtim.tv_sec > 0 ? static_cast<std::uint64_t>(info.st_mtim.tv_sec) : 0;
}

bool skipped_folder_name(std::string_view name) {
  return name.starts_with('.') || name == "node_modules";
}

// The search only reads: it also enters the user's own folders (Documents and the like), and
// every output it offers still passes the deletion check.
bool searchable(const fs::path& path) { return deletion::may_search_folder(path); }

struct MeasuredOutput {
  std::uint64_t bytes = 0;
  std::uint64_t newest = 0;
};

class ProjectCollector {
 public:
  std::vector<ProjectRecord> records;
  bool stopped = false;

  std::uint64_t search(const fs::path& folder, std::uint64_t start) {
    bool listed = false;
    const auto entries = list_entries(folder, listed);
    if (!listed) return start;
    const auto detection = detect_kinds(entries);
    std::uint64_t last = start;
    std::uint64_t newestOutput = 0;
    std::vector<std::pair<std::size_t, std::pair<fs::path, std::uint64_t>>> outputs;
    for (const auto& entry : entries) {
      if (stopped) break;
      if (!report_scan_entry(entry.path)) {
        stopped = true;
        break;
      }
      const auto mode = entry.info.st_mode;
      if (S_ISLNK(mode)) continue;
      if (!S_ISDIR(mode)) {
        last = std::max(last, seconds_of(entry.info));
        continue;
      }
      const auto output = std::ranges::find(detection.outputs, entry.name);
      if (output != detection.outputs.end()) {
        const auto measured = measure(entry.path);
        if (stopped) break;
        newestOutput = std::max(newestOutput, measured.newest);
        if (measured.bytes > 0 && deletion::is_deletable(entry.path)) {
          outputs.push_back({static_cast<std::size_t>(output - detection.outputs.begin()),
                             {entry.path, measured.bytes}});
        }
        continue;
      }
      if (skipped_folder_name(entry.name) || !searchable(entry.path)) continue;
      last = std::max(last, search(entry.path, seconds_of(entry.info)));
    }
    if (!outputs.empty() && !stopped) {
      std::ranges::stable_sort(outputs, {}, [](const auto& output) { return output.first; });
      IdleProject project{folder, detection.kinds, {}, last};
      for (auto& output : outputs) project.outputs.push_back(std::move(output.second));
      records.push_back(ProjectRecord{std::move(project), newestOutput});
    }
    return last;
  }

 private:
  MeasuredOutput measure(const fs::path& output) {
    MeasuredOutput measured;
    // What removing the output frees: a file with a name outside it keeps its bytes.
    files::NamesWithin names;
    walk_tree(output, {}, [&](const WalkEntry& entry) {
      if (!report_scan_entry(entry.path)) {
        stopped = true;
        return WalkStep::Stop;
      }
      if (entry.info == nullptr || S_ISLNK(entry.info->st_mode)) return WalkStep::Continue;
      if (entry.is_regular_file() &&
          names.completes(files::FileId::of(*entry.info), entry.info->st_nlink)) {
        measured.bytes += static_cast<std::uint64_t>(entry.info->st_size);
      }
      measured.newest = std::max(measured.newest, seconds_of(*entry.info));
      return WalkStep::Continue;
    });
    if (stop_at_category_boundary()) stopped = true;
    return measured;
  }
};

std::uint64_t idle_cutoff(std::uint32_t idleDays) {
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  if (now < 0) return 0;
  const auto span = static_cast<std::uint64_t>(idleDays) * 86400;
  return span > static_cast<std::uint64_t>(now) ? 0 : static_cast<std::uint64_t>(now) - span;
}

std::uint64_t reclaimable(const IdleProject& project) {
  std::uint64_t total = 0;
  for (const auto& output : project.outputs) total += output.second;
  return total;
}

bool collect_project_dirs(const fs::path& folder, std::vector<fs::path>& found) {
  bool listed = false;
  const auto entries = list_entries(folder, listed);
  if (!listed) return true;
  const auto detection = detect_kinds(entries);
  if (!detection.kinds.empty()) found.push_back(folder);
  for (const auto& entry : entries) {
    if (!report_scan_entry(entry.path)) return false;
    if (!S_ISDIR(entry.info.st_mode)) continue;
    if (std::ranges::find(detection.outputs, entry.name) != detection.outputs.end() ||
        skipped_folder_name(entry.name) || !searchable(entry.path)) {
      continue;
    }
    if (!collect_project_dirs(entry.path, found)) return false;
  }
  return true;
}

}  // namespace

const std::vector<ProjectKind>& project_kinds() {
  static const std::vector<ProjectKind> kinds{
      {"rust", {"Cargo.toml"}, {"target"}},
      {"node", {"package.json"}, {"node_modules"}},
      {"flutter", {"pubspec.yaml"}, {"build", ".dart_tool"}},
      {"gradle",
       {"build.gradle", "build.gradle.kts", "settings.gradle", "settings.gradle.kts"},
       {"build", ".gradle"}},
      {"python", {"pyproject.toml", "requirements.txt"}, {".venv"}},
      {"next", {"next.config.*"}, {".next"}},
  };
  return kinds;
}

std::optional<fs::path> resolve_project_root(const std::string& root) {
  if (!root.starts_with('/') || deletion::protected_location_to_read(root)) return std::nullopt;
  std::error_code error;
  auto resolved = fs::canonical(root, error);
  if (error || !fs::is_directory(resolved, error) || error) return std::nullopt;
  return resolved;
}

std::vector<IdleProject> scan_idle_projects(const std::vector<std::string>& roots,
                                            std::uint32_t idleDays) {
  const auto cutoff = idle_cutoff(idleDays);
  ProjectCollector collector;
  for (const auto& root : roots) {
    if (collector.stopped) break;
    const auto resolved = resolve_project_root(root);
    if (!resolved) continue;
    struct stat info {};
    const auto start = ::stat(resolved->c_str(), &info) == 0 ? seconds_of(info) : 0;
    collector.search(*resolved, start);
  }
  std::vector<IdleProject> idle;
  std::set<fs::path> seen;
  for (auto& record : collector.records) {
    if (!seen.insert(record.project.path).second) continue;
    if (std::max(record.project.lastActivity, record.newestOutputChange) > cutoff) continue;
    idle.push_back(std::move(record.project));
  }
  std::ranges::stable_sort(idle, std::greater<>{}, reclaimable);
  return idle;
}

std::vector<fs::path> list_project_dirs(const std::vector<std::string>& roots) {
  std::vector<fs::path> found;
  for (const auto& root : roots) {
    const auto resolved = resolve_project_root(root);
    if (resolved && !collect_project_dirs(*resolved, found)) break;
  }
  std::ranges::stable_sort(found, path_less);
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace zt::cleaner
