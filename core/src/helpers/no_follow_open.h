#pragma once

// Opening paths that the user did not type without following a link anywhere on the way.
// Every path is judged from its trusted folder: the longest of the caller's trusted folders
// (the home folder, for the engines that remove files) that holds it, else "/". The trusted
// folder is opened as named, links and all: it is where the user says their files are. Every
// component below it is opened without following a link: openat2 with RESOLVE_NO_SYMLINKS
// where the kernel has it, one O_NOFOLLOW openat per component elsewhere. A link on the way
// fails with ELOOP. Paths are taken lexically: "." and ".." parts are resolved in the text,
// never through the file system.

#include <fcntl.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "helpers/result.h"
#include "helpers/unique_fd.h"

namespace zt::helpers {

// How the components below the trusted folder are resolved. Kernel falls back to Components
// where openat2 is missing or refused; tests name Components to reach the fallback.
enum class NoFollowResolver : std::uint8_t { Kernel, Components };

// The folders a destructive engine trusts as named: the home folder, when there is one.
std::vector<std::filesystem::path> home_trusted_folders();

// Opens the absolute folder `folder` with `flags` (O_DIRECTORY, O_NOFOLLOW and O_CLOEXEC
// added); the error number otherwise: ELOOP when a component below the trusted folder, the
// last one included, is a link; EINVAL for a path that is not absolute.
Result<UniqueFd, int> open_folder_no_follow(const std::filesystem::path& folder,
                                            std::span<const std::filesystem::path> trusted,
                                            int flags = O_PATH,
                                            NoFollowResolver resolver = NoFollowResolver::Kernel);

// The folder that holds the entry a path names, opened as a location (O_PATH) as above, and
// the entry's own name, which is never resolved: a link there is the entry itself.
struct OpenedParent {
  UniqueFd folder;
  std::filesystem::path folderPath;  // lexically normal
  std::string name;

  std::filesystem::path path() const { return folderPath / name; }
};

// Trailing "/" and "/." parts name the entry itself ("cache/" is "cache", even as a link).
// EINVAL for a path that is not absolute or names no entry ("/").
Result<OpenedParent, int> open_parent_no_follow(
    std::string_view path, std::span<const std::filesystem::path> trusted,
    NoFollowResolver resolver = NoFollowResolver::Kernel);

// Opens many paths as the two functions above do, each trusted folder (or "/") opened once,
// when a path first needs it, and kept for the opener's life: one clean or one batch of moves.
class NoFollowOpener {
 public:
  explicit NoFollowOpener(std::vector<std::filesystem::path> trusted);
  ~NoFollowOpener();
  NoFollowOpener(const NoFollowOpener&) = delete;
  NoFollowOpener& operator=(const NoFollowOpener&) = delete;

  Result<UniqueFd, int> open_folder(const std::filesystem::path& folder, int flags = O_PATH);
  Result<OpenedParent, int> open_parent(std::string_view path);

 private:
  Result<UniqueFd, int> open_parts(const std::vector<std::string>& parts, int flags);

  std::vector<std::filesystem::path> trusted_;
  std::map<std::string, UniqueFd> anchors_;  // the trusted folders opened so far, by path
};

// True when a component of the path below its trusted folder, the last one included, is a
// symbolic link. A path that cannot be reached for another reason (missing, unreadable) is
// not judged to run through a link.
bool runs_through_link(const std::filesystem::path& path,
                       std::span<const std::filesystem::path> trusted);

// The failure text of a path that runs through a link.
inline constexpr std::string_view kThroughLinkText =
    "refused: a folder on its way is a symbolic link";

// The path the system gives for an open descriptor (its /proc/self/fd entry), links resolved;
// nothing when it gives none or names no reachable place (a file removed since it was opened).
std::optional<std::string> real_path_of_open(int fd);

// realpath(3)'s answer, every link on the way and at the end resolved, found with one look-up
// of the whole path rather than one per component; nothing when the path cannot be resolved.
std::optional<std::string> real_path(const std::string& path);

}  // namespace zt::helpers
