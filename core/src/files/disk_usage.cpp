// The disk-usage tree of the disk map: folders down to depth 3 with their direct files folded
// into one bucket per file class; each folder at depth 4 carries the totals of its subtree.

#include <sys/stat.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <vector>

#include "engines/security_engine.h"
#include "files/file_names.h"
#include "files/parallel_walk.h"
#include "files/pseudo_file_systems.h"
#include "files/scan_coverage.h"
#include "helpers/path_text.h"
#include "zt_bridge/core_records.h"

namespace zt::files {
namespace {

constexpr int kListedDepth = 4;
constexpr std::uint8_t kFolderClass = static_cast<std::uint8_t>(FileClass::Other);
constexpr std::array<std::string_view, 10> kSkippedNames = {
    ".git",        "build",        ".Trash",          "target",          ".fseventsd",
    "DerivedData", "node_modules", ".Spotlight-V100", ".TemporaryItems", ".DocumentRevisions-V100"};

bool is_skipped_name(std::string_view name) {
  return std::find(kSkippedNames.begin(), kSkippedNames.end(), name) != kSkippedNames.end();
}

bridge::DiskNodeData folder_node(const std::string& path) {
  bridge::DiskNodeData node;
  node.name = helpers::shown_path(files::last_component(path));
  node.path = path;
  node.isDirectory = true;
  node.fileClass = kFolderClass;
  return node;
}

struct Bucket {
  std::uint64_t size = 0;
  std::uint64_t count = 0;

  void add(std::uint64_t bytes) {
    size += bytes;
    count += 1;
  }
};

// Listing indexes from the root down to an entry: comparing two tells which one the walk
// meets first.
using WalkPlace = std::vector<std::uint32_t>;

WalkPlace below(const WalkPlace& folder, std::uint32_t index) {
  WalkPlace place = folder;
  place.push_back(index);
  return place;
}

// A folder of the tree while it is measured.
struct FolderDraft {
  FolderDraft(std::string folderPath, WalkPlace walkPlace)
      : path(std::move(folderPath)), place(std::move(walkPlace)) {}

  std::string path;
  WalkPlace place;
  std::array<Bucket, 9> buckets{};  // its own files, per class
  // The files of subtrees measured as a whole: every file below a folder at depth 4.
  Bucket folded;
  std::vector<std::unique_ptr<FolderDraft>> children;  // in listing order
};

// A name of a file that has several. Such a file counts once, where its first name in walk
// order lies, so it is placed only once the whole tree has been walked.
struct LinkedName {
  FileId id;
  nlink_t links = 0;
  std::uint64_t size = 0;
  WalkPlace place;
  FolderDraft* folder = nullptr;
  int fileClass = -1;  // -1: counted in the folder's folded files
};

// A linked name that a subtree walk met; its place in the subtree is its place in the
// findings.
struct SubtreeLink {
  FileId id;
  nlink_t links;
  std::uint64_t size;
};

class DiskTreeBuilder {
 public:
  explicit DiskTreeBuilder(CoverageCount& count)
      : count_(count), pseudo_(std::make_shared<const files::PseudoFileSystems>()) {}

  bridge::DiskUsageScanData build(const std::string& root) {
    FolderDraft top(root, {});
    measure(top, 0);
    auto linkedFiles = place_linked_names();
    return {node_of(top), count_.data(), std::move(linkedFiles)};
  }

 private:
  files::WalkOptions options(std::optional<int> maxDepth) {
    files::WalkOptions walk;
    walk.maxDepth = maxDepth;
    walk.pseudoFileSystems = pseudo_;
    return count_.counting(walk);
  }

  void measure(FolderDraft& folder, int depth) {
    if (depth >= kListedDepth) {
      fold_subtree(folder.path, depth, folder, folder.place);
    } else {
      list_folder(folder, depth);
    }
  }

  // Counts the files below a folder at `depth` into `into`, down to the deepest level any walk
  // enters from the root.
  void fold_subtree(const std::string& path, int depth, FolderDraft& into, const WalkPlace& place) {
    tbb::enumerable_thread_specific<Bucket> totals;
    auto visit = [&](const files::WalkEntry& entry, std::vector<SubtreeLink>& out) {
      if (entry.depth() > 0 && entry.is_regular()) {
        if (const auto status = entry.stat_no_follow()) {
          const auto size = static_cast<std::uint64_t>(status->st_size);
          if (has_other_names(status->st_nlink)) {
            out.push_back({FileId::of(*status), status->st_nlink, size});
          } else {
            totals.local().add(size);
          }
        }
      }
      return files::WalkControl::Continue;
    };
    const auto links = files::walk_tree_parallel<SubtreeLink>(
        path, options(files::kDeepestWalkedLevel - depth), visit);
    for (const auto& total : totals) {
      into.folded.size += total.size;
      into.folded.count += total.count;
    }
    for (std::uint32_t i = 0; i < links.findings.size(); ++i) {
      const SubtreeLink& link = links.findings[i];
      add_linked_name({link.id, link.links, link.size, below(place, i), &into, -1});
    }
  }

  // Lists the folder's own entries; the sub-folders are measured in parallel afterwards.
  void list_folder(FolderDraft& folder, int depth) {
    std::uint32_t index = 0;
    files::walk_tree(folder.path, options(1), [&](const files::WalkEntry& entry) {
      if (entry.depth() == 0) return files::WalkControl::Continue;
      const std::uint32_t at = index++;
      const auto name = entry.name();
      if ((depth >= 1 && name.starts_with('.')) || is_skipped_name(name)) {
        return files::WalkControl::SkipSubtree;
      }
      if (entry.is_regular()) {
        const auto status = entry.stat_no_follow();
        const std::uint64_t size = status ? static_cast<std::uint64_t>(status->st_size) : 0;
        const auto fileClass = static_cast<int>(classify_file(std::string(name)));
        if (status && has_other_names(status->st_nlink)) {
          add_linked_name({FileId::of(*status), status->st_nlink, size, below(folder.place, at),
                           &folder, fileClass});
        } else {
          folder.buckets[static_cast<std::size_t>(fileClass)].add(size);
        }
      } else if (entry.is_directory()) {
        folder.children.push_back(
            std::make_unique<FolderDraft>(entry.path(), below(folder.place, at)));
      }
      return files::WalkControl::SkipSubtree;
    });
    tbb::parallel_for(std::size_t{0}, folder.children.size(),
                      [&](std::size_t i) { measure(*folder.children[i], depth + 1); });
  }

  void add_linked_name(LinkedName name) {
    const std::lock_guard lock(linkedMutex_);
    linked_.push_back(std::move(name));
  }

  // Counts each linked file once, where the walk met its first name, and answers the linked
  // files with all their names met, so that a move of a cell can tell where the bytes of a
  // file it held now count.
  std::vector<bridge::LinkedFileData> place_linked_names() {
    std::sort(linked_.begin(), linked_.end(),
              [](const LinkedName& a, const LinkedName& b) { return a.place < b.place; });
    std::vector<bridge::LinkedFileData> files;
    FirstNames firstNames;
    for (const LinkedName& name : linked_) {
      bridge::LinkedNameData where{
          name.folder->path,
          static_cast<std::uint8_t>(name.fileClass < 0 ? kFolderClass : name.fileClass),
          name.fileClass < 0};
      if (const auto first = firstNames.earlier(name.id, name.links, files.size())) {
        files[*first].names.push_back(std::move(where));
        continue;
      }
      Bucket& bucket = name.fileClass < 0
                           ? name.folder->folded
                           : name.folder->buckets[static_cast<std::size_t>(name.fileClass)];
      bucket.add(name.size);
      files.push_back({name.size, static_cast<std::uint64_t>(name.links), {std::move(where)}});
    }
    return files;
  }

  static bridge::DiskNodeData node_of(const FolderDraft& folder) {
    auto node = folder_node(folder.path);
    node.size = folder.folded.size;
    node.fileCount = folder.folded.count;
    for (const auto& child : folder.children) {
      auto childNode = node_of(*child);
      node.size += childNode.size;
      node.fileCount += childNode.fileCount;
      node.children.push_back(std::move(childNode));
    }
    for (std::size_t fileClass = 0; fileClass < folder.buckets.size(); ++fileClass) {
      const Bucket& bucket = folder.buckets[fileClass];
      if (bucket.count == 0) continue;
      node.size += bucket.size;
      node.fileCount += bucket.count;
      node.children.push_back(bucket_node(node.path, fileClass, bucket));
    }
    std::stable_sort(node.children.begin(), node.children.end(),
                     [](const auto& a, const auto& b) { return a.size > b.size; });
    return node;
  }

  static bridge::DiskNodeData bucket_node(const std::string& folderPath, std::size_t fileClass,
                                          const Bucket& bucket) {
    bridge::DiskNodeData node;
    node.name = std::to_string(bucket.count) + (bucket.count == 1 ? " file" : " files");
    node.path = folderPath + "/__filebucket_" + std::to_string(fileClass) + "__";
    node.size = bucket.size;
    node.isDirectory = false;
    node.fileClass = static_cast<std::uint8_t>(fileClass);
    node.fileCount = bucket.count;
    return node;
  }

  CoverageCount& count_;
  std::shared_ptr<const files::PseudoFileSystems> pseudo_;
  std::mutex linkedMutex_;
  std::vector<LinkedName> linked_;
};

}  // namespace

bridge::DiskUsageScanData build_disk_usage_tree(const std::string& root) {
  struct stat status {};
  if (::stat(root.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
    auto node = folder_node(root);
    node.size = static_cast<std::uint64_t>(status.st_size);
    node.isDirectory = false;
    node.fileClass =
        static_cast<std::uint8_t>(classify_file(std::string(files::last_component(root))));
    node.fileCount = 1;
    return {std::move(node), {}, {}};
  }
  if (const auto problem = folder_problem(root); problem != FolderProblem::None) {
    return {folder_node(root), coverage_of(problem), {}};
  }
  CoverageCount count;
  return DiskTreeBuilder(count).build(root);
}

}  // namespace zt::files
