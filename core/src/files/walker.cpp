#include "files/walker.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <vector>

#include "files/pseudo_file_systems.h"
#include "helpers/path_at.h"
#include "helpers/path_text.h"
#include "helpers/unique_fd.h"

namespace zt::files {
namespace {

// Past this many open folders a walk stops keeping folder descriptors and reaches deeper
// entries by their full path, so very deep trees cannot run out of descriptors.
constexpr std::size_t kMaxHeldFolders = 192;

struct Listed {
  std::string name;
  unsigned char type;
};

struct Frame {
  std::string path;
  helpers::UniqueFd fd;  // invalid once the walk holds too many folders
  dev_t device = 0;
  std::vector<Listed> entries;
  std::size_t next = 0;
};

EntryKind kind_of_mode(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::Regular;
  if (S_ISDIR(mode)) return EntryKind::Directory;
  if (S_ISLNK(mode)) return EntryKind::Symlink;
  return EntryKind::Other;
}

std::optional<EntryKind> kind_of_dirent(unsigned char type) {
  switch (type) {
    case DT_REG:
      return EntryKind::Regular;
    case DT_DIR:
      return EntryKind::Directory;
    case DT_LNK:
      return EntryKind::Symlink;
    case DT_UNKNOWN:
      return std::nullopt;
    default:
      return EntryKind::Other;
  }
}

// Reads every name of an open folder; the descriptor stays open for the entries below it.
// False when the folder could not be listed to the end.
bool list_folder(int fd, std::vector<Listed>& out) {
  const int listingFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (listingFd < 0) return false;
  DIR* dir = ::fdopendir(listingFd);
  if (dir == nullptr) {
    ::close(listingFd);
    return false;
  }
  while (true) {
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (entry == nullptr) break;
    const std::string_view name(entry->d_name);
    if (name == "." || name == "..") continue;
    out.push_back(Listed{std::string(name), entry->d_type});
  }
  const bool complete = errno == 0;
  ::closedir(dir);
  return complete;
}

class Walker {
 public:
  Walker(const WalkOptions& options, const WalkVisitor& visit) : options_(options), visit_(visit) {
    if (options_.skipPseudoFileSystems) {
      pseudo_ = options_.pseudoFileSystems ? options_.pseudoFileSystems
                                           : std::make_shared<const PseudoFileSystems>();
    }
  }

  bool run(const std::string& root) {
    const auto status = status_followed(root);
    if (!status) return true;
    const EntryKind kind = kind_of_mode(status->st_mode);
    const WalkControl control = visit_(WalkEntry(root, last_offset(root), 0, kind, -1));
    if (control == WalkControl::Stop) return false;
    if (kind != EntryKind::Directory || control == WalkControl::SkipSubtree) return true;
    if (!enters_folder_at(options_, 0)) return true;
    helpers::UniqueFd fd = open_folder_followed(root);
    if (!fd.valid()) {
      count_unreadable(options_);
      return true;
    }
    if (!enter(root, std::move(fd), 0)) return true;
    return descend();
  }

 private:
  static std::size_t last_offset(const std::string& path) {
    return static_cast<std::size_t>(last_component(path).data() - path.data());
  }

  // Opens a folder's listing as a new frame; false when it cannot be read or is a pseudo
  // file system.
  bool enter(std::string path, helpers::UniqueFd fd, dev_t parentDevice) {
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) return false;
    if (pseudo_ && (stack_.empty() || status.st_dev != parentDevice) &&
        pseudo_->contains(fd.get(), status.st_dev)) {
      return false;
    }
    auto frame = std::make_unique<Frame>();
    frame->path = std::move(path);
    frame->device = status.st_dev;
    const bool complete = list_folder(fd.get(), frame->entries);
    if (!frame->entries.empty() && !can_enter(fd.get())) {
      count_unreadable(options_);
      return false;
    }
    if (!complete) {
      count_unreadable(options_);
      if (frame->entries.empty()) return false;
    }
    if (stack_.size() < kMaxHeldFolders) frame->fd = std::move(fd);
    stack_.push_back(std::move(frame));
    return true;
  }

  bool descend() {
    while (!stack_.empty()) {
      Frame& frame = *stack_.back();
      if (frame.next == frame.entries.size()) {
        stack_.pop_back();
        continue;
      }
      const Listed& listed = frame.entries[frame.next++];
      const int depth = static_cast<int>(stack_.size());
      if (!visit_entry(frame, listed, depth)) return false;
    }
    return true;
  }

  bool visit_entry(Frame& frame, const Listed& listed, int depth) {
    entryPath_ = join_path(frame.path, listed.name);
    const int parentFd = frame.fd.valid() ? frame.fd.get() : AT_FDCWD;
    const char* relative = frame.fd.valid() ? listed.name.c_str() : entryPath_.c_str();
    std::optional<EntryKind> kind = kind_of_dirent(listed.type);
    if (!kind) {
      struct stat status {};
      if (::fstatat(parentFd, relative, &status, AT_SYMLINK_NOFOLLOW) != 0) return true;
      kind = kind_of_mode(status.st_mode);
    }
    const WalkEntry entry(entryPath_, entryPath_.size() - listed.name.size(), depth, *kind,
                          frame.fd.valid() ? frame.fd.get() : AT_FDCWD);
    const WalkControl control = visit_(entry);
    if (control == WalkControl::Stop) return false;
    if (*kind != EntryKind::Directory || control == WalkControl::SkipSubtree) return true;
    if (!enters_folder_at(options_, depth)) return true;
    helpers::UniqueFd child(
        ::openat(parentFd, relative, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (child.valid()) {
      enter(entryPath_, std::move(child), frame.device);
    } else {
      count_unreadable(options_);
    }
    return true;
  }

  const WalkOptions& options_;
  const WalkVisitor& visit_;
  std::shared_ptr<const PseudoFileSystems> pseudo_;
  std::vector<std::unique_ptr<Frame>> stack_;
  std::string entryPath_;
};

}  // namespace

std::optional<struct stat> WalkEntry::stat_no_follow() const {
  struct stat status {};
  int rc;
  if (parentFd_ == -1) {
    rc = ::stat(path_.c_str(), &status);  // the root is followed
  } else if (parentFd_ == AT_FDCWD) {
    rc = ::lstat(path_.c_str(), &status);
  } else {
    rc = ::fstatat(parentFd_, path_.c_str() + nameOffset_, &status, AT_SYMLINK_NOFOLLOW);
  }
  if (rc != 0) return std::nullopt;
  return status;
}

bool enters_folder_at(const WalkOptions& options, int depth) {
  if ((!options.maxDepth || depth < *options.maxDepth) && depth < kDeepestWalkedLevel) return true;
  if (options.unwalkedFolders != nullptr) options.unwalkedFolders->fetch_add(1);
  return false;
}

bool walk_tree(const std::string& root, const WalkOptions& options, const WalkVisitor& visit) {
  Walker walker(options, visit);
  return walker.run(root);
}

std::optional<struct stat> status_followed(const std::string& path) {
  const auto at = helpers::path_at(path);
  struct stat status {};
  if (!at) {
    errno = at.error();
    return std::nullopt;
  }
  if (::fstatat(at->folder(), at->name(), &status, 0) != 0) return std::nullopt;
  return status;
}

helpers::UniqueFd open_folder_followed(const std::string& path) {
  const auto at = helpers::path_at(path);
  if (!at) return {};
  return helpers::UniqueFd(::openat(at->folder(), at->name(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

FolderProblem folder_problem(const std::string& path) {
  if (helpers::holds_nul_byte(path)) return FolderProblem::Missing;
  const auto status = status_followed(path);
  if (!status) {
    return errno == ENOENT || errno == ENOTDIR ? FolderProblem::Missing : FolderProblem::Unreadable;
  }
  if (!S_ISDIR(status->st_mode)) return FolderProblem::NotAFolder;
  const helpers::UniqueFd fd = open_folder_followed(path);
  return fd.valid() && can_enter(fd.get()) ? FolderProblem::None : FolderProblem::Unreadable;
}

bool can_enter(int folderFd) {
  struct stat status {};
  return ::fstatat(folderFd, ".", &status, 0) == 0;
}

std::string_view last_component(std::string_view path) {
  std::string_view trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.remove_suffix(1);
  const auto slash = trimmed.rfind('/');
  if (slash == std::string_view::npos) return trimmed;
  if (slash + 1 == trimmed.size()) return path;  // "/" alone
  return trimmed.substr(slash + 1);
}

bool has_hidden_component(std::string_view path) {
  std::size_t pos = 0;
  while (pos < path.size()) {
    if (path[pos] == '/') {
      ++pos;
    } else if (path[pos] == '.') {
      return true;
    } else {
      pos = path.find('/', pos);
      if (pos == std::string_view::npos) return false;
    }
  }
  return false;
}

std::string join_path(std::string_view folder, std::string_view name) {
  std::string joined;
  joined.reserve(folder.size() + name.size() + 1);
  joined.append(folder);
  if (joined.empty() || joined.back() != '/') joined.push_back('/');
  joined.append(name);
  return joined;
}

}  // namespace zt::files
