// The duplicate finder: files of equal size, then equal first 4 KiB, then equal content. Two
// names of one file (hard links) are one file, and a file with other names is never offered
// for removal: removing one name would free nothing.

#include "files/duplicates.h"

#include <sys/stat.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engines/security_engine.h"
#include "files/file_names.h"
#include "files/file_reading.h"
#include "files/parallel_walk.h"
#include "files/same_content.h"
#include "files/scan_coverage.h"
#include "operations/request_path.h"

namespace zt::files {
namespace {

// Paths that share a key, in the order they were met; keys in the order first met.
template <class Key, class Value>
class OrderedGroups {
 public:
  void add(const Key& key, Value value) {
    auto [it, inserted] = index_.try_emplace(key, groups_.size());
    if (inserted) groups_.push_back({key, {}});
    groups_[it->second].second.push_back(std::move(value));
  }
  std::vector<std::pair<Key, std::vector<Value>>>& groups() { return groups_; }

 private:
  std::unordered_map<Key, std::size_t> index_;
  std::vector<std::pair<Key, std::vector<Value>>> groups_;
};

// A file that may have a copy: one name of it, met in the walk.
struct Candidate {
  std::uint64_t size;
  std::string path;
  FileId id;
  nlink_t links;  // names the file has, wherever they are
  std::uint64_t modified;
};

// The names of one size; every file is there once, under the first of its names met.
struct SameSize {
  std::uint64_t size = 0;
  std::vector<std::string> paths;
  std::vector<nlink_t> links;
  std::vector<std::uint64_t> modified;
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
    bridge::DuplicateScanResultData result = search();
    result.coverage = coverage_.data();
    return result;
  }

 private:
  bridge::DuplicateScanResultData search() {
    if (!includeHidden_ && files::has_hidden_component(root_)) return {};
    // Pass 1 counts the sizes and, while there are not too many, keeps the candidates too, so
    // that pass 2 can pick the repeated sizes from memory instead of walking again.
    using SizeCounts = std::unordered_map<std::uint64_t, std::uint32_t>;
    tbb::enumerable_thread_specific<SizeCounts> countsPerThread;
    std::atomic<std::size_t> kept{0};
    std::atomic<bool> tooMany{false};
    auto candidates =
        walk_candidates(coverage_, [&](Candidate&& candidate, std::vector<Candidate>& out) {
          ++countsPerThread.local()[candidate.size];
          if (tooMany.load(std::memory_order_relaxed)) return;
          if (kept.fetch_add(1, std::memory_order_relaxed) >= maxKeptCandidates_) {
            tooMany.store(true);
            return;
          }
          out.push_back(std::move(candidate));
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
      CoverageCount counted;  // the first walk's numbers stand
      candidates =
          walk_candidates(counted, [&](Candidate&& candidate, std::vector<Candidate>& out) {
            if (repeated.contains(candidate.size)) out.push_back(std::move(candidate));
          });
    }
    return build_result(distinct_paths(group_contents(same_sizes(candidates, repeated))));
  }

  // Walks the folder and hands every candidate to `use`, which may append it to the findings;
  // the findings come back in walk order.
  template <class Use>
  std::vector<Candidate> walk_candidates(CoverageCount& count, Use&& use) {
    auto visit = [&](const files::WalkEntry& entry, std::vector<Candidate>& out) {
      if (!includeHidden_ && entry.depth() > 0 && entry.name().starts_with('.')) {
        return files::WalkControl::SkipSubtree;  // nothing below a dot-folder qualifies
      }
      if (!entry.is_regular()) return files::WalkControl::Continue;
      const auto status = entry.stat_no_follow();
      if (status && static_cast<std::uint64_t>(status->st_size) >= minSize_) {
        use(Candidate{static_cast<std::uint64_t>(status->st_size), entry.path(),
                      FileId::of(*status), status->st_nlink, files::unix_seconds(status->st_mtim)},
            out);
      }
      return files::WalkControl::Continue;
    };
    return files::walk_tree_parallel<Candidate>(root_, count.counting({}), visit).findings;
  }

  // The repeated sizes in the order first met, each with the first name of each of its files;
  // sizes left with one file are dropped.
  static std::vector<SameSize> same_sizes(std::vector<Candidate>& candidates,
                                          const std::unordered_set<std::uint64_t>& repeated) {
    FirstNames firstNames;
    OrderedGroups<std::uint64_t, Candidate*> bySize;
    for (std::size_t place = 0; place < candidates.size(); ++place) {
      Candidate& candidate = candidates[place];
      if (!repeated.contains(candidate.size)) continue;
      // A file with more than one name is kept under the first name met.
      if (firstNames.earlier(candidate.id, candidate.links, place)) continue;
      bySize.add(candidate.size, &candidate);
    }
    std::vector<SameSize> sizes;
    for (auto& [size, files] : bySize.groups()) {
      if (files.size() < 2) continue;
      SameSize same{size, {}, {}, {}};
      for (Candidate* file : files) {
        same.paths.push_back(std::move(file->path));
        same.links.push_back(file->links);
        same.modified.push_back(file->modified);
      }
      sizes.push_back(std::move(same));
    }
    return sizes;
  }

  struct FoundGroup {
    const SameSize* files;
    files::ContentGroup content;
  };

  // Splits every size by content on several threads, the sizes with the most bytes to read
  // first, so that the longest work does not start last; the groups come back in the order of
  // their sizes.
  static std::vector<FoundGroup> group_contents(const std::vector<SameSize>& sizes) {
    std::vector<std::size_t> order(sizes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto bytes = [&](std::size_t i) { return sizes[i].size * sizes[i].paths.size(); };
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return bytes(a) > bytes(b); });
    std::vector<std::vector<files::ContentGroup>> perSize(sizes.size());
    std::atomic<std::size_t> next{0};
    tbb::parallel_for(std::size_t{0}, sizes.size(), [&](std::size_t) {
      const std::size_t i = order[next.fetch_add(1)];
      perSize[i] = files::same_content_groups(sizes[i].size, sizes[i].paths);
    });
    std::vector<FoundGroup> found;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      for (auto& content : perSize[i]) found.push_back({&sizes[i], std::move(content)});
    }
    return found;
  }

  // A group names each file once; a group left with one file is no group.
  static std::vector<FoundGroup> distinct_paths(std::vector<FoundGroup> found) {
    std::erase_if(found, [](FoundGroup& group) {
      std::unordered_set<std::string_view> seen;
      std::erase_if(group.content.members,
                    [&](std::size_t m) { return !seen.insert(group.files->paths[m]).second; });
      return group.content.members.size() < 2;
    });
    return found;
  }

  // A group's files in walk order with the one to keep. A file with other names would free
  // nothing if this name went, so it is only ever the one kept: of several such files, the one
  // that looks most like the original stays and the others leave the group. A group left
  // without a copy to offer has no files.
  static bridge::DuplicateGroupData build_group(FoundGroup& found,
                                                const TransientPlaces& transient) {
    const SameSize& files = *found.files;
    const auto record = [&](std::size_t m) {
      return bridge::DuplicateFileData{files.paths[m], files.modified[m], false};
    };
    const auto isTransient = [&](const std::string& path) { return transient.contains(path); };
    std::vector<std::size_t> members = found.content.members;
    std::vector<bridge::DuplicateFileData> named;
    for (const std::size_t m : members) {
      if (has_other_names(files.links[m])) named.push_back(record(m));
    }
    std::optional<std::string> keeper;
    if (!named.empty()) {
      keeper = std::move(named[choose_original(named, isTransient)].path);
      std::erase_if(members, [&](std::size_t m) {
        return has_other_names(files.links[m]) && files.paths[m] != *keeper;
      });
    }
    bridge::DuplicateGroupData group{std::move(found.content.digest), files.size, {}};
    if (members.size() < 2) return group;
    for (const std::size_t m : members) group.files.push_back(record(m));
    std::size_t original = 0;
    if (keeper) {
      while (group.files[original].path != *keeper) ++original;
    } else {
      original = choose_original(group.files, isTransient);
    }
    group.files[original].keep = true;
    return group;
  }

  bridge::DuplicateScanResultData build_result(std::vector<FoundGroup> found) {
    std::vector<const std::string*> everyFile;
    for (const auto& group : found) {
      for (const std::size_t m : group.content.members) everyFile.push_back(&group.files->paths[m]);
    }
    const TransientPlaces transient(transient_roots(), everyFile);
    bridge::DuplicateScanResultData result;
    result.groups.resize(found.size());
    tbb::parallel_for(std::size_t{0}, found.size(),
                      [&](std::size_t i) { result.groups[i] = build_group(found[i], transient); });
    std::erase_if(result.groups, [](const auto& group) { return group.files.empty(); });
    const auto wasted = [](const bridge::DuplicateGroupData& group) {
      return (group.files.size() - 1) * group.size;
    };
    std::stable_sort(result.groups.begin(), result.groups.end(),
                     [&](const auto& a, const auto& b) { return wasted(a) > wasted(b); });
    for (const auto& group : result.groups) result.wastedBytes += wasted(group);
    result.groupCount = static_cast<std::uint32_t>(result.groups.size());
    return result;
  }

  std::string root_;
  std::uint64_t minSize_;
  bool includeHidden_;
  std::size_t maxKeptCandidates_;
  CoverageCount coverage_;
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
  if (!operations::is_valid_request_path(path)) {
    return {{}, 0, 0, coverage_of(FolderProblem::Missing)};
  }
  if (const auto problem = folder_problem(path); problem != FolderProblem::None) {
    return {{}, 0, 0, coverage_of(problem)};
  }
  return DuplicateScan(path, minSize, includeHidden, maxKeptCandidates).run();
}

}  // namespace zt::files
