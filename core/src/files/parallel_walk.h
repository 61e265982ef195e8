#pragma once

// The walker's rules (links below the root never followed, unreadable entries skipped, pseudo
// file systems left out, the same depths, skips and stop) with folders listed on several
// threads at once. The visitor runs concurrently and appends its findings to the list it is
// handed; the walk answers the findings of every entry in the order the one-thread walk would
// have met them, so results do not depend on the threads' timing.

#include <fcntl.h>
#include <sys/stat.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "files/walker.h"
#include "helpers/path_text.h"
#include "helpers/unique_fd.h"

namespace zt::files {

// Reads the names of an open folder with large getdents64 reads; "." and ".." are left out.
class FolderListing {
 public:
  explicit FolderListing(int fd);
  // The next entry; false at the end of the listing or when a read fails.
  bool next(std::string_view& name, unsigned char& type);
  // True once a read has failed: the listing ended early.
  bool broken() const { return broken_; }

 private:
  int fd_;
  bool broken_ = false;
  std::unique_ptr<char[]> buffer_;
  std::size_t filled_ = 0;
  std::size_t offset_ = 0;
};

// The entry's own type from the listing's type byte, with one fstatat when the file system
// leaves it unknown; nothing when that status cannot be read.
std::optional<EntryKind> listed_kind(int folderFd, const char* name, unsigned char type);

// A folder's descriptor, shared by the walks of its sub-folders until each has opened its own.
// The count of held descriptors keeps deep or wide trees inside the budget.
class HeldFolder {
 public:
  HeldFolder(helpers::UniqueFd fd, std::atomic<std::size_t>& held);
  ~HeldFolder();
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;
  int get() const { return fd_.get(); }

 private:
  helpers::UniqueFd fd_;
  std::atomic<std::size_t>& held_;
};

// Folders the walk keeps open for their sub-folders at most; past it, sub-folders are opened
// by their full path.
inline constexpr std::size_t kMaxHeldParallelFolders = 192;

// Opens a sub-folder without following a link: below its held parent, else by full path.
helpers::UniqueFd open_sub_folder(const HeldFolder* parent, const std::string& name,
                                  const std::string& path);

// True when a folder is to be left out as a pseudo file system; `device` gets its device.
bool is_left_out_folder(int fd, const PseudoFileSystems* pseudo, bool isRoot, dev_t parentDevice,
                        dev_t& device);

// The same judgement for a folder whose device is known.
bool is_pseudo_folder(int fd, dev_t device, const PseudoFileSystems* pseudo, bool isRoot,
                      dev_t parentDevice);

// What a walk reads of a folder it opened: its device, and whether the names it lists can be
// looked at (see can_enter). One call where they can; nothing when neither can be read.
struct OpenedFolder {
  dev_t device = 0;
  bool enterable = false;
};
std::optional<OpenedFolder> opened_folder_status(int fd);

std::shared_ptr<const PseudoFileSystems> pseudo_file_systems_for(const WalkOptions& options);

template <class Finding>
struct ParallelWalkResult {
  bool finished = true;  // false when the visitor stopped the walk
  std::vector<Finding> findings;
};

// `visit(entry, findings)` answers as for walk_tree. After a Stop, the findings are those of
// the entries up to the stopping one in walk order; entries that come later may still have
// been visited, but their findings are dropped.
template <class Finding, class Visit>
ParallelWalkResult<Finding> walk_tree_parallel(const std::string& root, const WalkOptions& options,
                                               Visit&& visit);

namespace detail {

template <class Finding, class Visit>
class ParallelWalk {
 public:
  ParallelWalk(const WalkOptions& options, Visit& visit)
      : options_(options), visit_(visit), pseudo_(pseudo_file_systems_for(options)) {}

  ParallelWalkResult<Finding> run(const std::string& root) {
    ParallelWalkResult<Finding> result;
    const auto status = status_followed(root);
    if (!status) return result;
    const EntryKind kind = kind_of(status->st_mode);
    const std::size_t offset = static_cast<std::size_t>(last_component(root).data() - root.data());
    const WalkControl control = visit_(WalkEntry(root, offset, 0, kind, -1), result.findings);
    if (control == WalkControl::Stop) {
      result.finished = false;
      return result;
    }
    if (kind != EntryKind::Directory || control == WalkControl::SkipSubtree) return result;
    if (!enters_folder_at(options_, 0)) return result;
    helpers::UniqueFd fd = open_folder_followed(root);
    if (!fd.valid()) {
      count_unreadable(options_);
      return result;
    }
    Tree tree;
    group_.run([this, &tree, &root, fd = std::make_shared<helpers::UniqueFd>(std::move(fd))] {
      list_folder(tree.top, std::move(*fd), root, 0, true, 0);
    });
    group_.wait();
    result.finished = !stopped_.load();
    collect(tree.top, result.findings);
    return result;
  }

 private:
  // A listed folder: its findings and its sub-folders, each by its index in the listing.
  struct Node {
    Node* parent = nullptr;
    std::uint32_t index = 0;  // in the parent's listing
    std::vector<std::pair<std::uint32_t, Finding>> findings;
    std::vector<std::pair<std::uint32_t, std::unique_ptr<Node>>> children;
  };

  // The listed folders from the root down. Let go of one by one: a tree as deep as the walk
  // goes would take a stack frame a level to release recursively.
  struct Tree {
    Node top;
    Tree() = default;
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;
    ~Tree() {
      std::vector<std::unique_ptr<Node>> pending;
      const auto take_children = [&pending](Node& node) {
        for (auto& child : node.children) pending.push_back(std::move(child.second));
        node.children.clear();
      };
      take_children(top);
      while (!pending.empty()) {
        std::unique_ptr<Node> node = std::move(pending.back());
        pending.pop_back();
        take_children(*node);
      }
    }
  };

  // The entry indexes from the root's listing down to `index` in `folder`.
  static std::vector<std::uint32_t> position_of(const Node& folder, std::uint32_t index) {
    std::vector<std::uint32_t> position{index};
    for (const Node* node = &folder; node->parent != nullptr; node = node->parent) {
      position.push_back(node->index);
    }
    std::reverse(position.begin(), position.end());
    return position;
  }

  struct PendingFolder {
    Node* node;
    std::string name;
    std::string path;
  };

  static EntryKind kind_of(mode_t mode) {
    if (S_ISREG(mode)) return EntryKind::Regular;
    if (S_ISDIR(mode)) return EntryKind::Directory;
    if (S_ISLNK(mode)) return EntryKind::Symlink;
    return EntryKind::Other;
  }

  void enter_later(PendingFolder folder, std::shared_ptr<HeldFolder> parent, int depth,
                   dev_t device) {
    group_.run([this, folder = std::move(folder), parent = std::move(parent), depth, device] {
      if (is_after_stop(*folder.node->parent, folder.node->index)) return;
      helpers::UniqueFd fd = open_sub_folder(parent.get(), folder.name, folder.path);
      if (fd.valid()) {
        list_folder(*folder.node, std::move(fd), folder.path, depth, false, device);
      } else {
        count_unreadable(options_);
      }
    });
  }

  void list_folder(Node& node, helpers::UniqueFd fd, const std::string& path, int depth,
                   bool isRoot, dev_t parentDevice) {
    dev_t device = 0;
    if (is_left_out_folder(fd.get(), pseudo_.get(), isRoot, parentDevice, device)) return;
    std::vector<PendingFolder> pending;
    std::vector<Finding> found;
    std::string entryPath;
    FolderListing listing(fd.get());
    std::string_view name;
    unsigned char type = 0;
    for (std::uint32_t index = 0; listing.next(name, type); ++index) {
      if (index == 0 && !can_enter(fd.get())) {
        count_unreadable(options_);
        return;
      }
      if (stopped_.load(std::memory_order_relaxed) && is_after_stop(node, index)) break;
      entryPath = join_path(path, name);
      const char* relative = entryPath.c_str() + (entryPath.size() - name.size());
      const auto kind = listed_kind(fd.get(), relative, type);
      if (!kind) continue;
      const WalkEntry entry(entryPath, entryPath.size() - name.size(), depth + 1, *kind, fd.get());
      const WalkControl control = visit_(entry, found);
      for (auto& finding : found) node.findings.emplace_back(index, std::move(finding));
      found.clear();
      if (control == WalkControl::Stop) {
        stop_at(node, index);
        break;
      }
      if (*kind != EntryKind::Directory || control == WalkControl::SkipSubtree) continue;
      if (!enters_folder_at(options_, depth + 1)) continue;
      auto child = std::make_unique<Node>();
      child->parent = &node;
      child->index = index;
      pending.push_back({child.get(), std::string(name), entryPath});
      node.children.emplace_back(index, std::move(child));
    }
    if (listing.broken()) count_unreadable(options_);
    if (pending.empty()) return;
    std::shared_ptr<HeldFolder> held;
    if (held_.fetch_add(1) < kMaxHeldParallelFolders) {
      held = std::make_shared<HeldFolder>(std::move(fd), held_);
    } else {
      held_.fetch_sub(1);
      fd.reset();  // the sub-folders are opened by full path
    }
    for (auto& folder : pending) enter_later(std::move(folder), held, depth + 1, device);
  }

  // The stopping entry is the earliest in walk order among those that asked to stop.
  void stop_at(const Node& folder, std::uint32_t index) {
    auto position = position_of(folder, index);
    const std::lock_guard lock(stopMutex_);
    if (!stopped_.load() || position < stopPosition_) stopPosition_ = std::move(position);
    stopped_.store(true);
  }

  bool is_after_stop(const Node& folder, std::uint32_t index) {
    if (!stopped_.load()) return false;
    return is_after_stop(position_of(folder, index));
  }

  bool is_after_stop(const std::vector<std::uint32_t>& position) {
    if (!stopped_.load()) return false;
    const std::lock_guard lock(stopMutex_);
    return stopPosition_ < position;
  }

  // The findings in walk order: each entry's own, then those below it when it is a folder.
  void collect(Node& top, std::vector<Finding>& out) {
    struct Cursor {
      Node* node;
      std::size_t finding = 0;
      std::size_t child = 0;
    };
    std::vector<Cursor> stack{{&top}};
    std::vector<std::uint32_t> position;  // the indexes down to the folder on top of the stack
    while (!stack.empty()) {
      Cursor& at = stack.back();
      Node& node = *at.node;
      const bool moreFindings = at.finding < node.findings.size();
      const bool moreChildren = at.child < node.children.size();
      if (!moreFindings && !moreChildren) {
        stack.pop_back();
        if (!position.empty()) position.pop_back();
        continue;
      }
      if (moreFindings &&
          (!moreChildren || node.findings[at.finding].first <= node.children[at.child].first)) {
        if (stopped_.load()) {
          position.push_back(node.findings[at.finding].first);
          const bool after = is_after_stop(position);
          position.pop_back();
          if (after) return;
        }
        out.push_back(std::move(node.findings[at.finding++].second));
      } else {
        position.push_back(node.children[at.child].first);
        stack.push_back({node.children[at.child++].second.get()});
      }
    }
  }

  const WalkOptions& options_;
  Visit& visit_;
  std::shared_ptr<const PseudoFileSystems> pseudo_;
  tbb::task_group group_;
  std::atomic<std::size_t> held_{0};
  std::atomic<bool> stopped_{false};
  std::mutex stopMutex_;
  std::vector<std::uint32_t> stopPosition_;
};

}  // namespace detail

template <class Finding, class Visit>
ParallelWalkResult<Finding> walk_tree_parallel(const std::string& root, const WalkOptions& options,
                                               Visit&& visit) {
  detail::ParallelWalk<Finding, std::remove_reference_t<Visit>> walk(options, visit);
  return walk.run(root);
}

}  // namespace zt::files
