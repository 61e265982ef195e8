// The disk-usage tree of the disk map: folders down to depth 3 with their direct files folded
// into one bucket per file class; each folder at depth 4 carries the totals of its subtree.
// Hidden entries below the top and build or version-control folders get no cells of their
// own, yet their bytes count where du counts them: in one cell of their folder, the set-aside
// bucket, that the page shows as the folder's hidden and tool folders.

#include <fcntl.h>
#include <sys/stat.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_for.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "engines/security_engine.h"
#include "files/file_names.h"
#include "files/parallel_walk.h"
#include "files/pseudo_file_systems.h"
#include "files/scan_coverage.h"
#include "helpers/path_text.h"
#include "helpers/unique_fd.h"
#include "zt_bridge/core_records.h"

namespace zt::files {
namespace {

constexpr int kListedDepth = 4;
constexpr std::uint8_t kFolderClass = static_cast<std::uint8_t>(FileClass::Other);
// The bucket of a folder's hidden entries and tool folders, past the nine file classes.
constexpr std::size_t kSetAsideClass = 9;
constexpr std::array<std::string_view, 10> kSkippedNames = {
    ".git",        "build",        ".Trash",          "target",          ".fseventsd",
    "DerivedData", "node_modules", ".Spotlight-V100", ".TemporaryItems", ".DocumentRevisions-V100"};

bool is_skipped_name(std::string_view name) {
  return std::find(kSkippedNames.begin(), kSkippedNames.end(), name) != kSkippedNames.end();
}

// Whether an entry of a listed folder is measured whole into its folder's set-aside bucket.
bool is_set_aside(std::string_view name, int depth) {
  return (depth >= 1 && name.starts_with('.')) || is_skipped_name(name);
}

bridge::DiskNodeData folder_node(std::string path) {
  bridge::DiskNodeData node;
  node.name = helpers::shown_path(files::last_component(path));
  node.path = std::move(path);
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
  std::array<Bucket, kSetAsideClass + 1> buckets{};  // its own files per class, set-aside last
  // The files of subtrees measured as a whole: every file below a folder at depth 4, added
  // by the threads that list its folders.
  std::atomic<std::uint64_t> foldedBytes{0};
  std::atomic<std::uint64_t> foldedFiles{0};
  std::vector<std::unique_ptr<FolderDraft>> children;  // in listing order
  // Its hidden entries and tool folders, measured whole; made when the first is met.
  std::unique_ptr<FolderDraft> setAside;

  void fold(const Bucket& files) {
    foldedBytes.fetch_add(files.size, std::memory_order_relaxed);
    foldedFiles.fetch_add(files.count, std::memory_order_relaxed);
  }

  // The set-aside draft counts into this folder's set-aside bucket: it shares the folder's
  // path and place, as its entries lie directly in the folder.
  FolderDraft& set_aside() {
    if (!setAside) setAside = std::make_unique<FolderDraft>(path, place);
    return *setAside;
  }
};

// A name of a file that has several. Such a file counts once, where its first name in walk
// order lies, so it is placed only once the whole tree has been walked.
struct LinkedName {
  FileId id;
  nlink_t links = 0;
  std::uint64_t size = 0;
  WalkPlace place;
  FolderDraft* folder = nullptr;
  int fileClass = -1;     // -1: counted in the folder's folded files
  bool setAside = false;  // counted in the set-aside bucket of `folder`
};

// A folder inside a subtree measured as a whole, kept for as long as the scan runs to tell
// where a linked name below it lies: its listing index in its parent folder.
struct SubtreeFolder {
  const SubtreeFolder* parent = nullptr;  // none: it lies directly in the folded folder
  std::uint32_t index = 0;
};

// A folder waiting to be listed.
struct FolderVisit {
  FolderDraft* draft = nullptr;  // the folder itself, or the folded folder whose subtree holds it
  const SubtreeFolder* inSubtree = nullptr;  // none: the folder is `draft` itself
  std::string path;
  std::string name;  // in its parent folder
  int depth = 0;
  bool measuredWhole = false;  // set aside: measured whole, whatever its depth
};

// One parallel walk measures the whole tree under the walkers' rules (no link below the root
// followed, pseudo file systems left out, unreadable and too-deep folders counted): each folder
// is opened below its parent's descriptor and listed once, and each regular file's status is
// read once.
class DiskTreeBuilder {
 public:
  explicit DiskTreeBuilder(CoverageCount& count)
      : walk_(count.counting({})),
        pseudo_(std::make_shared<const files::PseudoFileSystems>()),
        count_(count) {}

  bridge::DiskUsageScanData build(const std::string& root) {
    FolderDraft top(root, {});
    group_.run([this, visit = FolderVisit{&top, nullptr, root, {}, 0, false}] {
      enter(visit, nullptr, 0);
    });
    group_.wait();
    auto linkedFiles = place_linked_names();
    return {node_of(top), count_.data(), std::move(linkedFiles)};
  }

 private:
  // Opens the folder (the root by its path, followed; any other below its parent without
  // following a link), lists it and sends its sub-folders on.
  void enter(const FolderVisit& visit, const HeldFolder* parent, dev_t parentDevice) {
    helpers::UniqueFd fd(parent != nullptr ? open_sub_folder(parent, visit.name, visit.path)
                                           : open_folder_followed(visit.path));
    if (!fd.valid()) {
      count_unreadable(walk_);
      return;
    }
    const auto status = opened_folder_status(fd.get());
    if (!status || is_pseudo_folder(fd.get(), status->device, pseudo_.get(), parent == nullptr,
                                    parentDevice)) {
      return;
    }
    const dev_t device = status->device;
    std::vector<FolderVisit> subfolders = visit.depth < kListedDepth && !visit.measuredWhole
                                              ? list(visit, fd.get(), status->enterable)
                                              : fold(visit, fd.get(), status->enterable);
    if (subfolders.empty()) return;
    std::shared_ptr<HeldFolder> held;
    if (held_.fetch_add(1) < kMaxHeldParallelFolders) {
      held = std::make_shared<HeldFolder>(std::move(fd), held_);
    } else {
      held_.fetch_sub(1);
      fd.reset();  // the sub-folders are opened by their full path
    }
    for (auto& next : subfolders) {
      group_.run([this, next = std::move(next), held, device] { enter(next, held.get(), device); });
    }
  }

  // A folder of the listed levels: its own files into buckets per class, its sub-folders as
  // children. Hidden entries below the top and build or version-control folders go whole
  // into its set-aside bucket.
  std::vector<FolderVisit> list(const FolderVisit& visit, int fd, bool enterable) {
    FolderDraft& folder = *visit.draft;
    std::vector<FolderVisit> subfolders;
    FolderListing listing(fd);
    std::string_view name;
    unsigned char type = 0;
    for (std::uint32_t index = 0; listing.next(name, type); ++index) {
      if (!enterable) {
        count_unreadable(walk_);
        return {};
      }
      const auto kind = listed_kind(fd, name.data(), type);
      if (is_set_aside(name, visit.depth)) {
        set_aside(visit, fd, name, kind, index, subfolders);
      } else if (kind == EntryKind::Regular) {
        struct stat status {};
        const bool known = ::fstatat(fd, name.data(), &status, AT_SYMLINK_NOFOLLOW) == 0;
        const std::uint64_t size = known ? static_cast<std::uint64_t>(status.st_size) : 0;
        const auto fileClass = static_cast<int>(classify_file(name));
        if (known && has_other_names(status.st_nlink)) {
          add_linked_name({FileId::of(status), status.st_nlink, size, below(folder.place, index),
                           &folder, fileClass});
        } else {
          folder.buckets[static_cast<std::size_t>(fileClass)].add(size);
        }
      } else if (kind == EntryKind::Directory) {
        auto child =
            std::make_unique<FolderDraft>(join_path(folder.path, name), below(folder.place, index));
        subfolders.push_back(
            {child.get(), nullptr, child->path, std::string(name), visit.depth + 1, false});
        folder.children.push_back(std::move(child));
      }
    }
    if (listing.broken()) count_unreadable(walk_);
    return subfolders;
  }

  // A hidden entry or tool folder of a listed folder: a file counts in the folder's set-aside
  // bucket, a folder is measured whole into it.
  void set_aside(const FolderVisit& visit, int fd, std::string_view name,
                 std::optional<EntryKind> kind, std::uint32_t index,
                 std::vector<FolderVisit>& subfolders) {
    FolderDraft& folder = *visit.draft;
    if (kind == EntryKind::Regular) {
      struct stat status {};
      const bool known = ::fstatat(fd, name.data(), &status, AT_SYMLINK_NOFOLLOW) == 0;
      const std::uint64_t size = known ? static_cast<std::uint64_t>(status.st_size) : 0;
      if (known && has_other_names(status.st_nlink)) {
        add_linked_name({FileId::of(status), status.st_nlink, size, below(folder.place, index),
                         &folder, static_cast<int>(kSetAsideClass), true});
      } else {
        folder.buckets[kSetAsideClass].add(size);
      }
    } else if (kind == EntryKind::Directory) {
      const SubtreeFolder& inside =
          subtreeFolders_.local().emplace_back(SubtreeFolder{nullptr, index});
      subfolders.push_back({&folder.set_aside(), &inside, join_path(folder.path, name),
                            std::string(name), visit.depth + 1, true});
    }
  }

  // A folder at depth 4 or below it: every regular file counts into the folded folder, down
  // to the deepest level any walk enters.
  std::vector<FolderVisit> fold(const FolderVisit& visit, int fd, bool enterable) {
    std::vector<FolderVisit> subfolders;
    Bucket files;
    FolderListing listing(fd);
    std::string_view name;
    unsigned char type = 0;
    for (std::uint32_t index = 0; listing.next(name, type); ++index) {
      if (!enterable) {
        count_unreadable(walk_);
        return {};
      }
      const auto kind = listed_kind(fd, name.data(), type);
      if (kind == EntryKind::Regular) {
        struct stat status {};
        if (::fstatat(fd, name.data(), &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        const auto size = static_cast<std::uint64_t>(status.st_size);
        if (has_other_names(status.st_nlink)) {
          add_linked_name({FileId::of(status), status.st_nlink, size,
                           place_in_subtree(visit, index), visit.draft, -1, visit.measuredWhole});
        } else {
          files.add(size);
        }
      } else if (kind == EntryKind::Directory && enters_folder_at(walk_, visit.depth + 1)) {
        const SubtreeFolder& inside =
            subtreeFolders_.local().emplace_back(SubtreeFolder{visit.inSubtree, index});
        subfolders.push_back({visit.draft, &inside, join_path(visit.path, name), std::string(name),
                              visit.depth + 1, visit.measuredWhole});
      }
    }
    if (listing.broken()) count_unreadable(walk_);
    visit.draft->fold(files);
    return subfolders;
  }

  // The place of the entry at `index` in a folder of a folded subtree.
  static WalkPlace place_in_subtree(const FolderVisit& visit, std::uint32_t index) {
    WalkPlace inside{index};
    for (const SubtreeFolder* folder = visit.inSubtree; folder != nullptr;
         folder = folder->parent) {
      inside.push_back(folder->index);
    }
    WalkPlace place = visit.draft->place;
    place.insert(place.end(), inside.rbegin(), inside.rend());
    return place;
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
      const std::size_t cell = name.setAside        ? kSetAsideClass
                               : name.fileClass < 0 ? kFolderClass
                                                    : static_cast<std::size_t>(name.fileClass);
      bridge::LinkedNameData where{name.folder->path, static_cast<std::uint8_t>(cell),
                                   name.fileClass < 0 && !name.setAside};
      if (const auto first = firstNames.earlier(name.id, name.links, files.size())) {
        files[*first].names.push_back(std::move(where));
        continue;
      }
      if (name.fileClass < 0) {
        name.folder->fold({name.size, 1});
      } else {
        name.folder->buckets[static_cast<std::size_t>(name.fileClass)].add(name.size);
      }
      files.push_back({name.size, static_cast<std::uint64_t>(name.links), {std::move(where)}});
    }
    return files;
  }

  // The folder's node, those of the folders below it built on several threads: a large tree
  // has tens of thousands. The draft gives up its path and, once they are built, its children.
  static bridge::DiskNodeData node_of(FolderDraft& folder) {
    auto node = folder_node(std::move(folder.path));
    node.size = folder.foldedBytes.load();
    node.fileCount = folder.foldedFiles.load();
    node.children.resize(folder.children.size());
    tbb::parallel_for(std::size_t{0}, folder.children.size(), [&](std::size_t i) {
      node.children[i] = node_of(*folder.children[i]);
      folder.children[i].reset();
    });
    for (const auto& child : node.children) {
      node.size += child.size;
      node.fileCount += child.fileCount;
    }
    if (folder.setAside) {
      Bucket& setAside = folder.buckets[kSetAsideClass];
      setAside.size += folder.setAside->foldedBytes.load();
      setAside.count += folder.setAside->foldedFiles.load();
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

  const WalkOptions walk_;  // counts what the scan could not cover
  std::shared_ptr<const files::PseudoFileSystems> pseudo_;
  CoverageCount& count_;
  tbb::task_group group_;
  std::atomic<std::size_t> held_{0};
  // Let go of all at once when the scan ends, however deep the subtrees went.
  tbb::enumerable_thread_specific<std::deque<SubtreeFolder>> subtreeFolders_;
  std::mutex linkedMutex_;
  std::vector<LinkedName> linked_;
};

}  // namespace

bridge::DiskUsageScanData build_disk_usage_tree(const std::string& root) {
  const auto status = status_followed(root);
  if (status && S_ISREG(status->st_mode)) {
    auto node = folder_node(root);
    node.size = static_cast<std::uint64_t>(status->st_size);
    node.isDirectory = false;
    node.fileClass = static_cast<std::uint8_t>(classify_file(files::last_component(root)));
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
