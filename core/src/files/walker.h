#pragma once

// The directory walker of the file engines (parallel_walk.h lists folders on several threads
// under the same rules): it reads folders with openat/fdopendir, never follows a symbolic link
// below the root (a root that is a link is followed), produces entries in the order the file
// system lists them, skips whatever it cannot read, and stays out of pseudo file systems
// (proc, sysfs, devtmpfs, cgroup and their kin). A folder that can be listed but not entered
// (read without search permission) names entries that cannot be looked at: it counts as
// unreadable and produces none of them.

#include <sys/stat.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "helpers/unique_fd.h"

namespace zt::files {

class PseudoFileSystems;

// The entry's own type, as the listing reports it (a link is a link).
enum class EntryKind : std::uint8_t { Regular, Directory, Symlink, Other };

class WalkEntry {
 public:
  WalkEntry(const std::string& path, std::size_t nameOffset, int depth, EntryKind kind,
            int parentFd)
      : path_(path), nameOffset_(nameOffset), depth_(depth), kind_(kind), parentFd_(parentFd) {}

  // The full path as raw bytes: the root text joined with the names below it.
  const std::string& path() const { return path_; }
  std::string_view name() const { return std::string_view(path_).substr(nameOffset_); }
  int depth() const { return depth_; }
  EntryKind kind() const { return kind_; }
  bool is_directory() const { return kind_ == EntryKind::Directory; }
  bool is_regular() const { return kind_ == EntryKind::Regular; }

  // The entry's status without following a link (one fstatat on the open parent folder).
  std::optional<struct stat> stat_no_follow() const;

 private:
  const std::string& path_;
  std::size_t nameOffset_;
  int depth_;
  EntryKind kind_;
  int parentFd_;  // -1 for the root
};

enum class WalkControl : std::uint8_t {
  Continue,
  SkipSubtree,  // for a folder entry: do not enter it
  Stop,         // end the whole walk
};

struct WalkOptions {
  // Entries down to this depth are produced; a folder at this depth is not entered. The root
  // is depth 0. Absent: no limit.
  std::optional<int> maxDepth;
  bool skipPseudoFileSystems = true;
  // The mount table to judge by; read afresh for each walk when absent. Callers that run many
  // walks share one.
  std::shared_ptr<const PseudoFileSystems> pseudoFileSystems;
  // When given, counts the folders (the root included) that the walk meant to enter but could
  // not open, list to the end or enter; what they hold is missing from the walk.
  std::atomic<std::uint64_t>* unreadableFolders = nullptr;
  // When given, counts the folders the walk produced but did not enter because they lie at
  // maxDepth or at kDeepestWalkedLevel (a folder the visitor skipped is not counted).
  std::atomic<std::uint64_t>* unwalkedFolders = nullptr;
};

// The deepest level any walk enters: a folder at this depth is produced, never entered. Each
// level a walk holds costs it the folder's listing and a path that grows with the depth; no
// one keeps files this deep, but a tree made to trip scanners (or a loop of bind mounts) goes
// on for as long as it likes.
inline constexpr int kDeepestWalkedLevel = 10'000;

// Whether a walk enters a folder at `depth`; one that it does not enter is counted as
// unwalked.
bool enters_folder_at(const WalkOptions& options, int depth);

using WalkVisitor = std::function<WalkControl(const WalkEntry&)>;

// Walks `root`. A root that is a folder is produced first (depth 0) and then entered; a root
// of any other kind is produced alone. A root that cannot be read, or that holds a NUL byte
// (the system would read the folder before it instead), produces nothing.
// Answers false when the visitor stopped the walk.
bool walk_tree(const std::string& root, const WalkOptions& options, const WalkVisitor& visit);

// A path's status and its folder opened for listing, a link followed as the walks follow their
// root; a path past the length the system takes in one call is reached through its parent.
// Nothing for a path holding a NUL byte.
std::optional<struct stat> status_followed(const std::string& path);
helpers::UniqueFd open_folder_followed(const std::string& path);

// Why a folder cannot be walked; a walk only counts an unreadable root, so a caller that must
// tell a missing or unreadable folder from an empty one asks first.
enum class FolderProblem : std::uint8_t { None = 0, Missing = 1, NotAFolder = 2, Unreadable = 3 };

// Follows a link, as the walks do for their root. A path holding a NUL byte names nothing; a
// folder that can be listed but not entered is unreadable.
FolderProblem folder_problem(const std::string& path);

// Whether the names listed in an open folder can be looked at: a folder that may be read but
// not searched lists its names, yet none of them can be opened or its status read.
bool can_enter(int folderFd);

// Adds one to the walk's count of unreadable folders, when it keeps one.
inline void count_unreadable(const WalkOptions& options) {
  if (options.unreadableFolders != nullptr) options.unreadableFolders->fetch_add(1);
}

// The last component of a path text; the whole text when there is none ("/").
std::string_view last_component(std::string_view path);

// True when a component of the path begins with "." ("." and ".." included).
bool has_hidden_component(std::string_view path);

// Joins a folder path and a name with one "/" (no doubling when the folder ends in "/").
std::string join_path(std::string_view folder, std::string_view name);

}  // namespace zt::files
