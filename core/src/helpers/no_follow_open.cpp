#include "helpers/no_follow_open.h"

#include <limits.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <memory>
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

// The trusted folder itself is opened as named, following links.
Result<UniqueFd, int> open_anchor(const Parts& parts, std::size_t depth) {
  const auto anchor = "/" + joined(parts, 0, depth);
  UniqueFd start(::open(anchor.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!start.valid()) return errno;
  return start;
}

// The components of `parts` past the first `depth`, below the trusted folder open at `startFd`.
Result<UniqueFd, int> open_below(int startFd, const Parts& parts, std::size_t depth, int flags,
                                 NoFollowResolver resolver) {
  const int lastFlags = flags | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  if (depth == parts.size()) {
    UniqueFd same(::openat(startFd, ".", lastFlags & ~O_NOFOLLOW));
    if (!same.valid()) return errno;
    return same;
  }
  if (resolver == NoFollowResolver::Kernel) {
    if (auto opened = open_by_kernel(startFd, parts, depth, lastFlags)) {
      return std::move(*opened);
    }
  }
  return open_by_components(startFd, parts, depth, lastFlags);
}

Result<UniqueFd, int> open_parts(const Parts& parts, std::span<const fs::path> trusted, int flags,
                                 NoFollowResolver resolver) {
  const auto depth = trusted_depth(parts, trusted);
  auto start = open_anchor(parts, depth);
  if (!start) return start.error();
  return open_below(start.value().get(), parts, depth, flags, resolver);
}

Result<OpenedParent, int> parent_of(
    Parts parts, const std::function<Result<UniqueFd, int>(const Parts&)>& open) {
  std::string name = std::move(parts.back());
  parts.pop_back();
  auto folder = open(parts);
  if (!folder) return folder.error();
  return OpenedParent{std::move(folder.value()), fs::path("/" + joined(parts, 0, parts.size())),
                      std::move(name)};
}

constexpr std::string_view kRemovedMark = " (deleted)";

std::optional<std::string> real_path_by_components(const std::string& path) {
  const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                             &std::free);
  if (!resolved) return std::nullopt;
  return std::string(resolved.get());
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
  return parent_of(std::move(*parts), [&](const Parts& folder) {
    return open_parts(folder, trusted, O_PATH, resolver);
  });
}

NoFollowOpener::NoFollowOpener(std::vector<fs::path> trusted) : trusted_(std::move(trusted)) {}

NoFollowOpener::~NoFollowOpener() = default;

Result<UniqueFd, int> NoFollowOpener::open_folder(const fs::path& folder, int flags) {
  const auto parts = absolute_parts(folder);
  if (!parts) return EINVAL;
  return open_parts(*parts, flags);
}

Result<OpenedParent, int> NoFollowOpener::open_parent(std::string_view path) {
  auto parts = absolute_parts(fs::path(path));
  if (!parts || parts->empty()) return EINVAL;
  return parent_of(std::move(*parts),
                   [this](const Parts& folder) { return open_parts(folder, O_PATH); });
}

Result<UniqueFd, int> NoFollowOpener::open_parts(const std::vector<std::string>& parts, int flags) {
  const auto depth = trusted_depth(parts, trusted_);
  auto anchor = anchors_.find(joined(parts, 0, depth));
  if (anchor == anchors_.end()) {
    auto opened = open_anchor(parts, depth);
    if (!opened) return opened.error();
    anchor = anchors_.emplace(joined(parts, 0, depth), std::move(opened.value())).first;
  }
  return open_below(anchor->second.get(), parts, depth, flags, NoFollowResolver::Kernel);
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

std::optional<std::string> real_path_of_open(int fd) {
  std::array<char, PATH_MAX> buffer{};
  const auto link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return std::nullopt;
  const std::string_view text(buffer.data(), static_cast<std::size_t>(length));
  // Anything but an absolute path ("pipe:[…]") or a removed file's path is no place.
  if (!text.starts_with('/') || text.ends_with(kRemovedMark)) return std::nullopt;
  return std::string(text);
}

std::optional<std::string> real_path(const std::string& path) {
  // Opening the path as a location follows every link as realpath does, without opening the
  // file itself; where the system cannot name the descriptor, realpath walks the components.
  const UniqueFd location(::open(path.c_str(), O_PATH | O_CLOEXEC));
  if (!location.valid()) return std::nullopt;
  if (auto real = real_path_of_open(location.get())) return real;
  return real_path_by_components(path);
}

}  // namespace zt::helpers
