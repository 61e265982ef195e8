#include "helpers/no_follow_open.h"

#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "helpers/home_folders.h"
#include "helpers/path_text.h"

namespace zt::helpers {
namespace fs = std::filesystem;
namespace {

constexpr int kLocationFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

using Parts = std::vector<std::string>;

// The components of an absolute path after lexical normalisation ("/" alone has none);
// nothing for a path that is not absolute or holds a NUL byte.
std::optional<Parts> absolute_parts(const fs::path& path) {
  if (!path.is_absolute() || holds_nul_byte(path.native())) return std::nullopt;
  Parts parts;
  for (const auto& part : path.lexically_normal().relative_path()) {
    if (!part.empty()) parts.push_back(part.native());
  }
  return parts;
}

std::string joined(const Parts& parts, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) {
    if (!text.empty()) text.push_back('/');
    text += parts[i];
  }
  return text;
}

// How many leading components of `parts` the longest trusted folder holding them covers.
std::size_t trusted_depth(const Parts& parts, std::span<const fs::path> trusted) {
  std::size_t depth = 0;
  for (const auto& folder : trusted) {
    const auto own = absolute_parts(folder);
    if (!own || own->size() > parts.size() || own->size() <= depth) continue;
    if (std::equal(own->begin(), own->end(), parts.begin())) depth = own->size();
  }
  return depth;
}

// The error of a failed open of `name` in `folderFd`, with a link there told as ELOOP (an
// O_PATH open of a link as a folder fails with ENOTDIR instead).
int failure_at(int folderFd, const std::string& name, int error) {
  if (error != ENOTDIR && error != ELOOP) return error;
  struct stat status {};
  if (::fstatat(folderFd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISLNK(status.st_mode)) {
    return ELOOP;
  }
  return error;
}

Result<UniqueFd, int> open_by_components(int startFd, const Parts& parts, std::size_t from,
                                         int lastFlags) {
  UniqueFd held;
  int folder = startFd;
  for (std::size_t i = from; i < parts.size(); ++i) {
    const int flags = i + 1 == parts.size() ? lastFlags : kLocationFlags;
    UniqueFd next(::openat(folder, parts[i].c_str(), flags));
    if (!next.valid()) return failure_at(folder, parts[i], errno);
    held = std::move(next);
    folder = held.get();
  }
  return held;
}

// openat2 below `startFd`; nothing when the kernel cannot do it, so the caller falls back.
std::optional<Result<UniqueFd, int>> open_by_kernel(int startFd, const Parts& parts,
                                                    std::size_t from, int lastFlags) {
  open_how how{};
  how.flags = static_cast<std::uint64_t>(lastFlags);
  how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS | RESOLVE_BENEATH;
  const auto relative = joined(parts, from, parts.size());
  const long fd = ::syscall(SYS_openat2, startFd, relative.c_str(), &how, sizeof how);
  if (fd >= 0) return Result<UniqueFd, int>(UniqueFd(static_cast<int>(fd)));
  const int error = errno;
  // Missing (ENOSYS), filtered (EPERM) or older than these flags (EINVAL, E2BIG): fall back.
  // ENOTDIR may hide a link at the end; the fallback tells it apart.
  if (error == ENOSYS || error == EPERM || error == EINVAL || error == E2BIG || error == ENOTDIR) {
    return std::nullopt;
  }
  return Result<UniqueFd, int>(error);
}

Result<UniqueFd, int> open_parts(const Parts& parts, std::span<const fs::path> trusted, int flags,
                                 NoFollowResolver resolver) {
  const auto depth = trusted_depth(parts, trusted);
  const auto anchor = "/" + joined(parts, 0, depth);
  // The trusted folder itself is opened as named, following links.
  UniqueFd start(::open(anchor.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!start.valid()) return errno;
  const int lastFlags = flags | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  if (depth == parts.size()) {
    UniqueFd same(::openat(start.get(), ".", lastFlags & ~O_NOFOLLOW));
    if (!same.valid()) return errno;
    return same;
  }
  if (resolver == NoFollowResolver::Kernel) {
    if (auto opened = open_by_kernel(start.get(), parts, depth, lastFlags)) {
      return std::move(*opened);
    }
  }
  return open_by_components(start.get(), parts, depth, lastFlags);
}

}  // namespace

std::vector<fs::path> home_trusted_folders() {
  std::vector<fs::path> folders;
  if (auto home = home_dir()) folders.push_back(std::move(*home));
  return folders;
}

Result<UniqueFd, int> open_folder_no_follow(const fs::path& folder,
                                            std::span<const fs::path> trusted, int flags,
                                            NoFollowResolver resolver) {
  const auto parts = absolute_parts(folder);
  if (!parts) return EINVAL;
  return open_parts(*parts, trusted, flags, resolver);
}

Result<OpenedParent, int> open_parent_no_follow(std::string_view path,
                                                std::span<const fs::path> trusted,
                                                NoFollowResolver resolver) {
  auto parts = absolute_parts(fs::path(path));
  if (!parts || parts->empty()) return EINVAL;
  std::string name = std::move(parts->back());
  parts->pop_back();
  auto folder = open_parts(*parts, trusted, O_PATH, resolver);
  if (!folder) return folder.error();
  return OpenedParent{std::move(folder.value()), fs::path("/" + joined(*parts, 0, parts->size())),
                      std::move(name)};
}

bool runs_through_link(const fs::path& path, std::span<const fs::path> trusted) {
  const auto parts = absolute_parts(path);
  if (!parts || trusted_depth(*parts, trusted) == parts->size()) return false;
  const auto opened = open_parent_no_follow(path.native(), trusted);
  if (!opened) return opened.error() == ELOOP;
  struct stat status {};
  return ::fstatat(opened->folder.get(), opened->name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISLNK(status.st_mode);
}

}  // namespace zt::helpers
