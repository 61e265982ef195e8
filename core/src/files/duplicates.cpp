// The duplicate finder: files of equal size, then equal first 4 KiB, then equal content.

#include "files/duplicates.h"

#include <sys/stat.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <atomic>
#include <unordered_map>
#include <unordered_set>

#include "engines/security_engine.h"
#include "files/file_reading.h"
#include "files/hash.h"
#include "files/parallel_walk.h"
#include "helpers/path_text.h"
#include "operations/request_path.h"

namespace zt::files {
namespace {

// Paths that share a key, in the order they were met; keys in the order first met.
template <class Key, class Hash = std::hash<Key>>
class OrderedGroups {
 public:
  void add(const Key& key, std::string path) {
    auto [it, inserted] = index_.try_emplace(key, groups_.size());
    if (inserted) groups_.push_back({key, {}});
    groups_[it->second].second.push_back(std::move(path));
  }
  std::vector<std::pair<Key, std::vector<std::string>>>& groups() { return groups_; }

 private:
  std::unordered_map<Key, std::size_t, Hash> index_;
  std::vector<std::pair<Key, std::vector<std::string>>> groups_;
};

struct SizeDigest {
  std::uint64_t size;
  std::string digest;
  bool operator==(const SizeDigest&) const = default;
};
struct SizeDigestHash {
  std::size_t operator()(const SizeDigest& key) const {
    return std::hash<std::string>()(key.digest) ^ (key.size * 0x9e3779b97f4a7c15ULL);
  }
};

// Candidates kept in memory from the first walk at most (a few dozen MB of paths); a larger
// tree is walked a second time instead.
constexpr std::size_t kDefaultKeptCandidates = 250'000;

class DuplicateScan {
 public:
  DuplicateScan(std::string root, std::uint64_t minSize, bool includeHidden,
                std::size_t maxKeptCandidates)
      : root_(std::move(root)),
        minSize_(minSize),
        includeHidden_(includeHidden),
        maxKeptCandidates_(maxKeptCandidates) {}

  bridge::DuplicateScanResultData run() {
    if (!includeHidden_ && files::has_hidden_component(root_)) return {};
    // Pass 1 counts the sizes and, while there are not too many, keeps the candidates too, so
    // that pass 2 can pick the repeated sizes from memory instead of walking again.
    using SizeCounts = std::unordered_map<std::uint64_t, std::uint32_t>;
    tbb::enumerable_thread_specific<SizeCounts> countsPerThread;
    std::atomic<std::size_t> kept{0};
    std::atomic<bool> tooMany{false};
    auto candidates = walk_candidates<Candidate>(
        [&](const files::WalkEntry& entry, std::uint64_t size, std::vector<Candidate>& out) {
          ++countsPerThread.local()[size];
          if (tooMany.load(std::memory_order_relaxed)) return;
          if (kept.fetch_add(1, std::memory_order_relaxed) >= maxKeptCandidates_) {
            tooMany.store(true);
            return;
          }
          out.emplace_back(size, helpers::lossy_utf8(entry.path()));
        });
    SizeCounts sizeCounts;
    for (const auto& counts : countsPerThread) {
      for (const auto& [size, count] : counts) sizeCounts[size] += count;
    }
    std::unordered_set<std::uint64_t> repeated;
    for (const auto& [size, count] : sizeCounts) {
      if (count >= 2) repeated.insert(size);
    }
    if (repeated.empty()) return {};
    if (tooMany.load()) {
      candidates = walk_candidates<Candidate>(
          [&](const files::WalkEntry& entry, std::uint64_t size, std::vector<Candidate>& out) {
            if (repeated.contains(size)) out.emplace_back(size, helpers::lossy_utf8(entry.path()));
          });
    }
    OrderedGroups<std::uint64_t> bySize;
    for (auto& [size, path] : candidates) {
      if (repeated.contains(size)) bySize.add(size, std::move(path));
    }
    auto byHead = group_by_digest(bySize.groups(), files::hash_file_head_sha256);
    auto byContent = group_by_digest(byHead, files::hash_file_sha256);
    return build_result(byContent);
  }

 private:
  using Candidate = std::pair<std::uint64_t, std::string>;

  // Walks the folder and hands every candidate with its size to `use`, which may append
  // findings; the findings come back in walk order.
  template <class Finding, class Use>
  std::vector<Finding> walk_candidates(Use&& use) {
    auto visit = [&](const files::WalkEntry& entry, std::vector<Finding>& out) {
      if (!includeHidden_ && entry.depth() > 0 && entry.name().starts_with('.')) {
        return files::WalkControl::SkipSubtree;  // nothing below a dot-folder qualifies
      }
      if (!entry.is_regular()) return files::WalkControl::Continue;
      const auto status = entry.stat_no_follow();
      if (status && static_cast<std::uint64_t>(status->st_size) >= minSize_) {
        use(entry, static_cast<std::uint64_t>(status->st_size), out);
      }
      return files::WalkControl::Continue;
    };
    return files::walk_tree_parallel<Finding>(root_, files::WalkOptions{}, visit).findings;
  }

  // Splits every group of two or more paths by a digest computed in parallel; files whose
  // digest fails are dropped, and groups left with one path disappear.
  template <class Key, class Digest>
  std::vector<std::pair<SizeDigest, std::vector<std::string>>> group_by_digest(
      std::vector<std::pair<Key, std::vector<std::string>>>& groups, Digest digest) {
    std::vector<std::pair<std::uint64_t, const std::string*>> work;
    for (const auto& [key, paths] : groups) {
      if (paths.size() < 2) continue;
      for (const auto& path : paths) work.emplace_back(size_of(key), &path);
    }
    std::vector<std::optional<std::string>> digests(work.size());
    tbb::parallel_for(std::size_t{0}, work.size(),
                      [&](std::size_t i) { digests[i] = digest(*work[i].second); });
    OrderedGroups<SizeDigest, SizeDigestHash> split;
    for (std::size_t i = 0; i < work.size(); ++i) {
      if (digests[i]) split.add({work[i].first, std::move(*digests[i])}, *work[i].second);
    }
    std::vector<std::pair<SizeDigest, std::vector<std::string>>> kept;
    for (auto& group : split.groups()) {
      if (group.second.size() >= 2) kept.push_back(std::move(group));
    }
    return kept;
  }

  static std::uint64_t size_of(std::uint64_t size) { return size; }
  static std::uint64_t size_of(const SizeDigest& key) { return key.size; }

  bridge::DuplicateScanResultData build_result(
      std::vector<std::pair<SizeDigest, std::vector<std::string>>>& groups) {
    const auto roots = transient_roots();
    bridge::DuplicateScanResultData result;
    result.groups.resize(groups.size());
    tbb::parallel_for(std::size_t{0}, groups.size(), [&](std::size_t i) {
      auto& [key, paths] = groups[i];
      bridge::DuplicateGroupData group{key.digest, key.size, duplicate_file_records(paths)};
      group.files[choose_original(group.files, roots)].keep = true;
      result.groups[i] = std::move(group);
    });
    for (const auto& group : result.groups) {
      result.wastedBytes += (group.files.size() - 1) * group.size;
    }
    std::stable_sort(result.groups.begin(), result.groups.end(), [](const auto& a, const auto& b) {
      return (a.files.size() - 1) * a.size > (b.files.size() - 1) * b.size;
    });
    result.groupCount = static_cast<std::uint32_t>(result.groups.size());
    return result;
  }

  static std::vector<bridge::DuplicateFileData> duplicate_file_records(
      const std::vector<std::string>& paths) {
    std::vector<bridge::DuplicateFileData> records;
    records.reserve(paths.size());
    for (const auto& path : paths) {
      struct stat status {};
      const std::uint64_t modified =
          ::stat(path.c_str(), &status) == 0 ? files::unix_seconds(status.st_mtim) : 0;
      records.push_back({path, modified, false});
    }
    return records;
  }

  std::string root_;
  std::uint64_t minSize_;
  bool includeHidden_;
  std::size_t maxKeptCandidates_;
};

}  // namespace

bridge::DuplicateScanResultData find_duplicate_files(const std::string& path, std::uint64_t minSize,
                                                     bool includeHidden) {
  return find_duplicate_files_keeping(path, minSize, includeHidden, kDefaultKeptCandidates);
}

bridge::DuplicateScanResultData find_duplicate_files_keeping(const std::string& path,
                                                             std::uint64_t minSize,
                                                             bool includeHidden,
                                                             std::size_t maxKeptCandidates) {
  struct stat status {};
  if (!operations::is_valid_request_path(path) || ::stat(path.c_str(), &status) != 0 ||
      !S_ISDIR(status.st_mode)) {
    return {};
  }
  return DuplicateScan(path, minSize, includeHidden, maxKeptCandidates).run();
}

}  // namespace zt::files
