// The file-integrity monitor: a baseline of digests for the watched files, and the files
// modified, added and removed since. The folders a walk cannot read and those it does not
// enter because they lie five levels down are counted: the page never calls a set of files
// intact when it could not see all of them.

#include <sys/stat.h>

#include <unordered_set>

#include "engines/security_engine.h"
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

// Calls `use` with the path of every regular file down to depth 5 below `folder`; `use`
// answers false to end the walk. The folders that cannot be read or lie at depth 5 (not
// entered) are counted.
template <class Use>
bool for_each_regular_file(const std::string& folder, CoverageCount& count, Use&& use) {
  files::WalkOptions options;
  options.maxDepth = kWalkDepth;
  return files::walk_tree(folder, count.counting(options), [&](const files::WalkEntry& entry) {
    if (!entry.is_regular()) return files::WalkControl::Continue;
    return use(entry.path()) ? files::WalkControl::Continue : files::WalkControl::Stop;
  });
}

}  // namespace

bridge::IntegrityBaselineData compute_integrity_baseline(const std::vector<std::string>& paths) {
  std::vector<bridge::FileIntegrityEntry> entries;
  CoverageCount count;
  auto add = [&](const std::string& path) {
    if (auto entry = integrity_entry_for_file(path)) entries.push_back(std::move(*entry));
    return entries.size() < kMaxResults;
  };
  for (const auto& path : paths) {
    const auto status = status_of(path);
    if (!status) continue;
    bool more = true;
    if (S_ISREG(status->st_mode)) {
      more = add(path);
    } else if (S_ISDIR(status->st_mode)) {
      more = for_each_regular_file(path, count, add);
    }
    if (!more) break;
  }
  return {std::move(entries), count.data()};
}

bridge::IntegrityCheckData compare_integrity_baseline(
    const std::vector<bridge::FileIntegrityEntry>& baseline,
    const std::vector<std::string>& paths) {
  std::vector<bridge::IntegrityChangeData> changes;
  std::unordered_set<std::string> known;
  for (const auto& entry : baseline) {
    known.insert(entry.path);
    if (!status_of(entry.path)) {
      changes.push_back({entry.path, Removed, entry.digest, ""});
      continue;
    }
    const auto digest = files::hash_file_sha256(entry.path);
    if (!digest) {
      changes.push_back({entry.path, Modified, entry.digest, "unreadable"});
    } else if (*digest != entry.digest) {
      changes.push_back({entry.path, Modified, entry.digest, *digest});
    }
  }
  std::unordered_set<std::string> added;
  CoverageCount count;
  auto consider = [&](const std::string& path) {
    if (known.contains(path) || !added.insert(path).second) return true;
    const auto status = status_of(path);
    if (!status || static_cast<std::uint64_t>(status->st_size) > kMaxHashedSize) return true;
    changes.push_back({path, Added, "", files::hash_file_sha256(path).value_or("")});
    return added.size() < kMaxResults;
  };
  for (const auto& path : paths) {
    const auto status = status_of(path);
    if (!status || !S_ISDIR(status->st_mode)) continue;
    if (!for_each_regular_file(path, count, consider)) break;
  }
  return {std::move(changes), count.data()};
}

}  // namespace zt::files
