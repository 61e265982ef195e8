// The disk-usage tree of the disk map: folders down to depth 3 with their direct files folded
// into one bucket per file class; each folder at depth 4 carries the totals of its subtree.

#include <sys/stat.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engines/security_engine.h"
#include "files/parallel_walk.h"
#include "files/pseudo_file_systems.h"
#include "files/scan_coverage.h"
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
  node.name = std::string(files::last_component(path));
  node.path = path;
  node.isDirectory = true;
  node.fileClass = kFolderClass;
  return node;
}

struct Bucket {
  std::uint64_t size = 0;
  std::uint64_t count = 0;
};

class DiskTreeBuilder {
 public:
  explicit DiskTreeBuilder(CoverageCount& count)
      : count_(count), pseudo_(std::make_shared<const files::PseudoFileSystems>()) {}

  bridge::DiskNodeData scan_dir_node(const std::string& path, int depth) {
    auto node = folder_node(path);
    if (depth >= kListedDepth) {
      fold_subtree(path, node);
    } else {
      list_folder(path, depth, node);
    }
    return node;
  }

 private:
  files::WalkOptions options(std::optional<int> maxDepth) {
    files::WalkOptions walk;
    walk.maxDepth = maxDepth;
    walk.pseudoFileSystems = pseudo_;
    return count_.counting(walk);
  }

  void fold_subtree(const std::string& path, bridge::DiskNodeData& node) {
    tbb::enumerable_thread_specific<Bucket> totals;
    auto visit = [&](const files::WalkEntry& entry, std::vector<Bucket>&) {
      if (entry.depth() > 0 && entry.is_regular()) {
        if (const auto status = entry.stat_no_follow()) {
          auto& total = totals.local();
          total.size += static_cast<std::uint64_t>(status->st_size);
          total.count += 1;
        }
      }
      return files::WalkControl::Continue;
    };
    files::walk_tree_parallel<Bucket>(path, options(std::nullopt), visit);
    for (const auto& total : totals) {
      node.size += total.size;
      node.fileCount += total.count;
    }
  }

  // Lists the folder's own entries; the sub-folders are measured in parallel afterwards and
  // join the children in listing order. A sub-folder whose path cannot be reported is left
  // out of the children, its files still counted in the folder's totals.
  void list_folder(const std::string& path, int depth, bridge::DiskNodeData& node) {
    std::array<Bucket, 9> buckets{};
    std::vector<std::string> folders;
    std::vector<std::string> unlisted;
    files::walk_tree(path, options(1), [&](const files::WalkEntry& entry) {
      if (entry.depth() == 0) return files::WalkControl::Continue;
      const auto name = entry.name();
      if ((depth >= 1 && name.starts_with('.')) || is_skipped_name(name)) {
        return files::WalkControl::SkipSubtree;
      }
      if (entry.is_regular()) {
        const auto status = entry.stat_no_follow();
        const std::uint64_t size = status ? static_cast<std::uint64_t>(status->st_size) : 0;
        auto& bucket = buckets[static_cast<std::size_t>(classify_file(std::string(name)))];
        bucket.size += size;
        bucket.count += 1;
        node.size += size;
        node.fileCount += 1;
      } else if (entry.is_directory()) {
        (count_.admits(entry.path()) ? folders : unlisted).push_back(entry.path());
      }
      return files::WalkControl::SkipSubtree;
    });
    for (const auto& folder : unlisted) fold_subtree(folder, node);
    std::vector<bridge::DiskNodeData> children(folders.size());
    tbb::parallel_for(std::size_t{0}, folders.size(),
                      [&](std::size_t i) { children[i] = scan_dir_node(folders[i], depth + 1); });
    for (auto& child : children) {
      node.size += child.size;
      node.fileCount += child.fileCount;
      node.children.push_back(std::move(child));
    }
    for (std::size_t fileClass = 0; fileClass < buckets.size(); ++fileClass) {
      if (buckets[fileClass].count > 0) {
        node.children.push_back(bucket_node(node.path, fileClass, buckets[fileClass]));
      }
    }
    std::stable_sort(node.children.begin(), node.children.end(),
                     [](const auto& a, const auto& b) { return a.size > b.size; });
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
    return {std::move(node), {}};
  }
  if (const auto problem = folder_problem(root); problem != FolderProblem::None) {
    return {folder_node(root), coverage_of(problem)};
  }
  CoverageCount count;
  auto tree = DiskTreeBuilder(count).scan_dir_node(root, 0);
  return {std::move(tree), count.data()};
}

}  // namespace zt::files
