// The file-integrity monitor: a baseline of digests for the watched files, and the files
// modified, added and removed since. The folders a walk cannot read and those it does not
// enter because they lie five levels down are counted: the page never calls a set of files
// intact when it could not see all of them.

#include <sys/stat.h>
#include <time.h>

#include <unordered_set>

#include "engines/security_engine.h"
#include "files/file_names.h"
#include "files/file_reading.h"
#include "files/hash.h"
#include "files/scan_coverage.h"
#include "files/walker.h"
#include "helpers/path_at.h"
#include "zt_bridge/core_records.h"

namespace zt::files {
namespace {

constexpr std::uint64_t kMaxHashedSize = 104'857'600;  // 100 MiB
constexpr std::size_t kMaxResults = 50'000;
constexpr int kWalkDepth = 5;

enum ChangeKind : std::uint8_t { Modified = 0, Added = 1, Removed = 2 };

std::optional<struct stat> status_of(const std::string& path) {
  const auto at = helpers::path_at(path);
  struct stat status {};
  if (!at || ::fstatat(at->folder(), at->name(), &status, 0) != 0) return std::nullopt;
  return status;
}

std::optional<bridge::FileIntegrityEntry> integrity_entry_for_file(const std::string& path) {
  const auto status = status_of(path);
  if (!status || static_cast<std::uint64_t>(status->st_size) > kMaxHashedSize) return std::nullopt;
  auto digest = files::hash_file_sha256(path);
  if (!digest || status->st_mtim.tv_sec < 0) return std::nullopt;
  return bridge::FileIntegrityEntry{path, std::move(*digest), files::unix_seconds(status->st_mtim),
                                    static_cast<std::uint64_t>(status->st_size)};
}

// Calls `use` with the path and status of every regular file down to depth 5 below `folder`;
// `use` answers false to end the walk. The folders that cannot be read or lie at depth 5 (not
// entered) are counted.
template <class Use>
bool for_each_regular_file(const std::string& folder, CoverageCount& count, Use&& use) {
  files::WalkOptions options;
  options.maxDepth = kWalkDepth;
  return files::walk_tree(folder, count.counting(options), [&](const files::WalkEntry& entry) {
    if (!entry.is_regular()) return files::WalkControl::Continue;
    const auto status = entry.stat_no_follow();
    if (!status) return files::WalkControl::Continue;
    return use(entry.path(), *status) ? files::WalkControl::Continue : files::WalkControl::Stop;
  });
}

std::uint64_t nanoseconds_of(const struct timespec& time) {
  if (time.tv_sec < 0) return 0;
  return static_cast<std::uint64_t>(time.tv_sec) * 1'000'000'000u +
         static_cast<std::uint64_t>(time.tv_nsec);
}

// The clock the kernel stamps files with: a file made after this reading never reads earlier.
std::uint64_t now_nanoseconds() {
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return nanoseconds_of(now);
}

// Whether a file not in the baseline was already there when the baseline was taken: its
// status last changed before (a file made, renamed or linked into place changes it then). One
// stamped in the same tick counts as come since, so an added file is never missed.
bool was_there_at(const struct stat& status, std::uint64_t takenAt) {
  return takenAt != 0 && nanoseconds_of(status.st_ctim) < takenAt;
}

}  // namespace

bridge::IntegrityBaselineData compute_integrity_baseline(const std::vector<std::string>& paths) {
  bridge::IntegrityBaselineData baseline;
  baseline.takenAt = now_nanoseconds();
  CoverageCount count;
  // Each file once: monitored folders may hold one another, and a file may have other names.
  std::unordered_set<FileId, FileIdHash> met;
  auto add = [&](const std::string& path, const struct stat& status) {
    if (!met.insert(FileId::of(status)).second) return true;
    if (baseline.entries.size() >= kMaxResults) {
      ++baseline.untracked;  // met, so that the page can say how many are left out
    } else if (auto entry = integrity_entry_for_file(path)) {
      baseline.entries.push_back(std::move(*entry));
    }
    return true;
  };
  for (const auto& path : paths) {
    const auto status = status_of(path);
    if (!status) continue;
    if (S_ISREG(status->st_mode)) {
      add(path, *status);
    } else if (S_ISDIR(status->st_mode)) {
      for_each_regular_file(path, count, add);
    }
  }
  baseline.coverage = count.data();
  return baseline;
}

bridge::IntegrityCheckData compare_integrity_baseline(
    const std::vector<bridge::FileIntegrityEntry>& baseline, const std::vector<std::string>& paths,
    std::uint64_t takenAt) {
  bridge::IntegrityCheckData check;
  std::unordered_set<std::string> knownPaths;
  std::unordered_set<FileId, FileIdHash> knownFiles;
  for (const auto& entry : baseline) {
    knownPaths.insert(entry.path);
    const auto status = status_of(entry.path);
    if (!status) {
      check.changes.push_back({entry.path, Removed, entry.digest, ""});
      continue;
    }
    knownFiles.insert(FileId::of(*status));
    const auto digest = files::hash_file_sha256(entry.path);
    if (!digest) {
      check.changes.push_back({entry.path, Modified, entry.digest, "unreadable"});
    } else if (*digest != entry.digest) {
      check.changes.push_back({entry.path, Modified, entry.digest, *digest});
    }
  }
  std::unordered_set<FileId, FileIdHash> added;
  std::size_t addedCount = 0;
  CoverageCount count;
  auto consider = [&](const std::string& path, const struct stat& status) {
    const FileId id = FileId::of(status);
    // Another name of a tracked file, or a file met through two overlapping folders.
    if (knownPaths.contains(path) || knownFiles.contains(id) || !added.insert(id).second) {
      return true;
    }
    if (static_cast<std::uint64_t>(status.st_size) > kMaxHashedSize) return true;
    if (was_there_at(status, takenAt) || addedCount >= kMaxResults) {
      ++check.untracked;
      return true;
    }
    check.changes.push_back({path, Added, "", files::hash_file_sha256(path).value_or("")});
    ++addedCount;
    return true;
  };
  for (const auto& path : paths) {
    const auto status = status_of(path);
    if (!status || !S_ISDIR(status->st_mode)) continue;
    for_each_regular_file(path, count, consider);
  }
  check.coverage = count.data();
  return check;
}

}  // namespace zt::files
