#include "cleaner/clean_executor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <memory>
#include <system_error>
#include <utility>

#include "deletion/deletion_check.h"
#include "files/file_names.h"
#include "helpers/dir_entries.h"
#include "helpers/no_follow_open.h"
#include "helpers/path_text.h"
#include "helpers/unique_fd.h"

namespace zt::cleaner {
namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds kProgressInterval{100};
// Trash moves are staged and their records saved to disk together before the entries move:
// one save per this many moves rather than one per move.
constexpr std::size_t kMovesPerSave = 1000;

std::string error_text(int error) { return std::system_category().message(error); }

// One progress record per 100 ms at most; the first call always sends.
class ProgressThrottle {
 public:
  explicit ProgressThrottle(const CleanHooks& hooks) : hooks_(hooks) {}

  void offer(std::uint64_t bytes, std::uint32_t index, std::string_view path) {
    if (!hooks_.sendProgress) return;
    const auto now = hooks_.clock ? hooks_.clock() : std::chrono::steady_clock::now();
    if (last_ && now - *last_ < kProgressInterval) return;
    last_ = now;
    hooks_.sendProgress(bytes, index, path);
  }

 private:
  const CleanHooks& hooks_;
  std::optional<std::chrono::steady_clock::time_point> last_;
};

helpers::UniqueFd open_folder_at(int parentFd, const char* name) {
  return helpers::UniqueFd(
      ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// What removing one name of a regular file frees: nothing while the file has another name.
std::uint64_t freed_by_removing(const struct stat& info) {
  return files::has_other_names(info.st_nlink) ? 0 : static_cast<std::uint64_t>(info.st_size);
}

// What an entry holds: what removing its regular files frees and the number of its entries
// that are no folders (the entry itself when it is none).
struct Contents {
  std::uint64_t bytes = 0;
  std::uint64_t files = 0;
};

Contents contents_at(int parentFd, const char* name);

// The same for an entry whose own status (links not followed) was just read.
Contents contents_of(int parentFd, const char* name, const struct stat& info) {
  if (S_ISREG(info.st_mode)) return {freed_by_removing(info), 1};
  if (!S_ISDIR(info.st_mode)) return {0, 1};
  const auto folder = open_folder_at(parentFd, name);
  if (!folder.valid()) return {};
  Contents total;
  for (const auto& child : helpers::entry_names_at(folder.get())) {
    const auto inside = contents_at(folder.get(), child.c_str());
    total.bytes += inside.bytes;
    total.files += inside.files;
  }
  return total;
}

Contents contents_at(int parentFd, const char* name) {
  struct stat info {};
  if (::fstatat(parentFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) return {};
  return contents_of(parentFd, name, info);
}

// Only a path that is not there at all may be passed over without a word.
bool names_nothing(int error) { return error == ENOENT || error == ENOTDIR; }

class CleanRun {
 public:
  CleanRun(bool toTrash, const CleanHooks& hooks)
      : toTrash_(toTrash), hooks_(hooks), throttle_(hooks) {
    outcome_.movedToTrash = toTrash;
  }

  // False when the run stopped.
  bool clean(const std::string& path, std::uint32_t index) {
    if (cancelled()) return false;
    throttle_.offer(outcome_.freedBytes + stagedBytes_, index, path);
    // Reached first, so that the checks judge the entry by the real path of the folder opened
    // for it; a path that cannot be reached is judged as written (and resolved), then said.
    Reach reached = reach(path);
    if (const auto root = check_.protected_system_root(path)) {
      add_failure(path, deletion::protected_root_refusal_line(path, *root));
      return true;
    }
    if (const auto code = check_.refusal_code(path)) {
      add_failure(path, deletion::refusal_line(path, *code));
      return true;
    }
    if (!reached.target) return unreachable(path, reached);
    const auto& target = *reached.target;
    if (const auto code = check_.refusal_code(target.path())) {
      add_failure(path, deletion::refusal_line(path, *code));
      return true;
    }
    const struct stat& own = reached.own;
    if (!toTrash_ && S_ISDIR(own.st_mode)) return remove_folder(target, path, index);
    const auto held = contents_of(target.folder.get(), target.name.c_str(), own);
    if (toTrash_) {
      stage_for_trash(target, reached.realFolder, path, held);
    } else if (const auto failure = unlink_entry(target)) {
      fail(path, *failure);
    } else {
      removed(path, held);
    }
    return true;
  }

  void fail(const std::string& path, const std::string& error) {
    add_failure(path, helpers::shown_name(path) + ": " + error);
  }

  // A path that is not there is passed over; any other error is the path's failure line.
  bool skip_or_fail(const std::string& path, int error) {
    if (!names_nothing(error)) fail(path, error_text(error));
    return true;
  }

  // Moves what is staged and saves the moves; the outcome is complete after this.
  CleanOutcome take() {
    settle_trash_moves();
    try {
      if (trashBatch_) trashBatch_->finish();
    } catch (...) {
      // Only saving the moves failed; each was done and its record is on disk already.
    }
    return std::move(outcome_);
  }

 private:
  // How far a path was reached: its folder, opened without following a link on the way, with
  // the entry's name, its own status and the folder's real path (empty when the system does
  // not say); else why not.
  struct Reach {
    std::optional<helpers::OpenedParent> target;
    struct stat own {};
    std::string realFolder;
    int error = 0;
    bool throughLink = false;
  };

  Reach reach(const std::string& path) {
    Reach reached;
    auto target = opener_.open_parent(path);
    if (!target) {
      reached.error = target.error();
      reached.throughLink = target.error() == ELOOP;
      return reached;
    }
    const int folder = target->folder.get();
    const char* name = target->name.c_str();
    struct stat followed {};
    if (::fstatat(folder, name, &reached.own, AT_SYMLINK_NOFOLLOW) != 0 ||
        (S_ISLNK(reached.own.st_mode) && ::fstatat(folder, name, &followed, 0) != 0)) {
      reached.error = errno;
      return reached;
    }
    if (auto real = helpers::real_path_of_open(folder)) reached.realFolder = std::move(*real);
    // The entry's real path is its folder's joined with its name, unless the name is a link
    // (resolved whole by the check) or the path is not written as the folder and name are.
    const auto lexical = target->path();
    if (!reached.realFolder.empty() && !S_ISLNK(reached.own.st_mode) && lexical.native() == path) {
      check_.take_real_path(path, (fs::path(reached.realFolder) / target->name).native());
    }
    reached.target = std::move(target.value());
    return reached;
  }

  // The line of a path that could not be reached; none when it is not there.
  bool unreachable(const std::string& path, const Reach& reached) {
    if (reached.throughLink) {
      fail(path, std::string(helpers::kThroughLinkText));
      return true;
    }
    return skip_or_fail(path, reached.error);
  }

  struct StagedMove {
    std::string path;
    Contents held;
  };

  struct FolderTally {
    std::uint64_t removed = 0;
    std::uint64_t pending = 0;
    std::uint64_t removedFiles = 0;  // those of the one-by-one pass and of the final one
    bool stopped = false;
  };

  bool cancelled() const { return hooks_.cancelled && hooks_.cancelled(); }

  int unlink_at(int folderFd, const char* name, int flags) const {
    return hooks_.unlinkAt ? hooks_.unlinkAt(folderFd, name, flags)
                           : ::unlinkat(folderFd, name, flags);
  }

  // Lines and removals keep the order of the paths: staged moves are settled first.
  void add_failure(const std::string& path, std::string line) {
    settle_trash_moves();
    outcome_.failures.push_back(std::move(line));
    outcome_.failedPaths.push_back(path);
  }

  void removed(const std::string& path, Contents held) {
    settle_trash_moves();
    outcome_.freedBytes += held.bytes;
    outcome_.removedFiles += held.files;
    outcome_.removedPaths.push_back(path);
  }

  void stage_for_trash(const helpers::OpenedParent& target, const std::string& realFolder,
                       const std::string& path, Contents held) {
    if (!trashBatch_) {
      auto& trash = hooks_.trash ? *hooks_.trash : platform::trash();
      trashBatch_ = trash.begin_batch();
    }
    const platform::TrashEntry entry{target.folder.get(), target.folderPath, target.name,
                                     realFolder};
    if (const auto failure = trashBatch_->stage(entry)) return fail(path, failure->message);
    staged_.push_back(StagedMove{path, held});
    stagedBytes_ += held.bytes;
    if (staged_.size() >= kMovesPerSave) settle_trash_moves();
  }

  void settle_trash_moves() {
    if (staged_.empty()) return;
    const auto staged = std::exchange(staged_, {});
    stagedBytes_ = 0;
    std::vector<platform::TrashResult> moved;
    try {
      moved = trashBatch_->commit();
    } catch (const std::exception& error) {
      for (const auto& move : staged) fail(move.path, error.what());
      return;
    } catch (...) {
      for (const auto& move : staged) fail(move.path, "unexpected failure");
      return;
    }
    for (std::size_t i = 0; i < staged.size(); ++i) {
      if (i >= moved.size()) {
        fail(staged[i].path, "the trash did not report this move");
      } else if (!moved[i]) {
        fail(staged[i].path, moved[i].error().message);
      } else {
        removed(staged[i].path, staged[i].held);
      }
    }
  }

  std::optional<std::string> unlink_entry(const helpers::OpenedParent& target) {
    if (unlink_at(target.folder.get(), target.name.c_str(), 0) != 0) return error_text(errno);
    return std::nullopt;
  }

  // Deletes the regular files below the folder one by one (progress and stop between
  // files), then removes what is left in one pass.
  bool remove_folder(const helpers::OpenedParent& target, const std::string& path,
                     std::uint32_t index) {
    FolderTally tally;
    if (const auto folder = open_folder_at(target.folder.get(), target.name.c_str());
        folder.valid()) {
      delete_files(folder.get(), tally, path, index);
    }
    if (tally.stopped) {
      outcome_.freedBytes += tally.removed;
      outcome_.removedFiles += tally.removedFiles;
      outcome_.stoppedPath = path;
      return false;
    }
    if (const int error = remove_tree(target.folder.get(), target.name.c_str(), tally)) {
      outcome_.freedBytes += tally.removed;
      outcome_.removedFiles += tally.removedFiles;
      fail(path, error_text(error));
    } else {
      removed(path, {tally.removed + tally.pending, tally.removedFiles});
    }
    return true;
  }

  void delete_files(int folderFd, FolderTally& tally, const std::string& path,
                    std::uint32_t index) {
    for (const auto& name : helpers::entry_names_at(folderFd)) {
      struct stat info {};
      if (::fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
      if (S_ISDIR(info.st_mode)) {
        const auto child = open_folder_at(folderFd, name.c_str());
        if (child.valid()) delete_files(child.get(), tally, path, index);
        if (tally.stopped) return;
        continue;
      }
      if (!S_ISREG(info.st_mode)) continue;
      if (cancelled()) {
        tally.stopped = true;
        return;
      }
      // Read just before the unlink: the last name of a file goes with its bytes.
      const auto bytes = freed_by_removing(info);
      if (unlink_at(folderFd, name.c_str(), 0) == 0) {
        tally.removed += bytes;
        tally.removedFiles += 1;
        throttle_.offer(outcome_.freedBytes + tally.removed, index, path);
      } else {
        tally.pending += bytes;
      }
    }
  }

  // Removes an entry and everything below it without following links, counting the entries
  // that are no folders into the tally; the first error.
  int remove_tree(int parentFd, const char* name, FolderTally& tally) {
    struct stat info {};
    if (::fstatat(parentFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    if (!S_ISDIR(info.st_mode)) {
      if (unlink_at(parentFd, name, 0) != 0) return errno;
      tally.removedFiles += 1;
      return 0;
    }
    int firstError = 0;
    if (const auto folder = open_folder_at(parentFd, name); folder.valid()) {
      for (const auto& child : helpers::entry_names_at(folder.get())) {
        const int error = remove_tree(folder.get(), child.c_str(), tally);
        if (firstError == 0) firstError = error;
      }
    }
    if (unlink_at(parentFd, name, AT_REMOVEDIR) != 0 && firstError == 0) firstError = errno;
    return firstError;
  }

  bool toTrash_;
  const CleanHooks& hooks_;
  // Links are not followed below these (the home folder, unless the caller names others).
  helpers::NoFollowOpener opener_{hooks_.trusted.empty() ? helpers::home_trusted_folders()
                                                         : hooks_.trusted};
  deletion::DeletionCheck check_;
  ProgressThrottle throttle_;
  CleanOutcome outcome_;
  std::unique_ptr<platform::TrashBatch> trashBatch_;
  std::vector<StagedMove> staged_;  // moves waiting for the next save of their records
  std::uint64_t stagedBytes_ = 0;
};

}  // namespace

CleanOutcome clean_paths_with(const std::vector<std::string>& paths, bool toTrash,
                              const CleanHooks& hooks) {
  CleanRun run(toTrash, hooks);
  for (std::uint32_t index = 0; index < paths.size(); ++index) {
    try {
      if (!run.clean(paths[index], index)) break;
    } catch (const std::exception& error) {
      run.fail(paths[index], error.what());
    } catch (...) {
      run.fail(paths[index], "unexpected failure");
    }
  }
  return run.take();
}

std::uint64_t regular_file_bytes(const fs::path& path) {
  return contents_at(AT_FDCWD, path.c_str()).bytes;
}

}  // namespace zt::cleaner
