#pragma once

#include <sys/types.h>

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/trash.h"

namespace zt::platform {

// The freedesktop.org Trash: an entry on the home folder's file system goes to the home
// trash ($XDG_DATA_HOME/Trash, by default ~/.local/share/Trash); an entry on another file
// system goes to $topdir/.Trash/$uid when the administrator made a sticky, unlinked .Trash
// there, else to $topdir/.Trash-$uid. Each trash holds the entry under files/ and its
// record under info/<name>.trashinfo.
class FreedesktopTrash final : public Trash {
 public:
  // The text put after a taken name; empty when none could be made.
  using SuffixSource = std::function<std::string()>;

  // `homeTrash` absent: the home trash is looked up from the environment at every move.
  // `suffixes` absent: random ones (tests give their own).
  explicit FreedesktopTrash(std::optional<std::filesystem::path> homeTrash = std::nullopt,
                            SuffixSource suffixes = {});

  TrashResult move_to_trash(const std::filesystem::path& path) override;

 private:
  std::optional<std::filesystem::path> homeTrash_;
  SuffixSource suffixes_;
};

// Eight random hexadecimal digits.
std::string random_trash_suffix();

// How trying to claim one name in a trash went.
enum class NameClaim { Claimed, Taken, Failed };

// The name an entry takes in a trash: its own name when that is free, else the name followed
// by "." and a suffix, a fresh suffix after every taken one. With random suffixes a free name
// is found in about the same number of tries however many entries share the name. A name too
// long for `nameMax` bytes together with its ".trashinfo" record is cut, never inside a UTF-8
// character. `claim` tries one name and reserves it when free. Nothing when a claim failed,
// no suffix could be made, no name fits or every try found its name taken.
std::optional<std::string> choose_trash_name(
    std::string_view name, std::size_t nameMax,
    const std::function<NameClaim(const std::string&)>& claim,
    const FreedesktopTrash::SuffixSource& suffixes);

// $XDG_DATA_HOME/Trash when XDG_DATA_HOME is an absolute path, else <home>/.local/share/Trash.
std::optional<std::filesystem::path> home_trash_folder();

// The mount point of the file system that holds `path` (the path's own entry, not what a
// link points to).
std::optional<std::filesystem::path> mount_top_of(const std::filesystem::path& path);

// The trash folder to use below a mount point other than the home folder's, creating
// .Trash-$uid when needed; nothing when neither can be used.
std::optional<std::filesystem::path> top_trash_folder(const std::filesystem::path& topdir,
                                                      uid_t uid);

// The contents of a .trashinfo record. `recordedPath` is absolute for the home trash and
// relative to the top folder for the others; it is percent-encoded here.
std::string trash_info_text(std::string_view recordedPath, std::time_t deletedAt);

// Percent-encoding of a path for the Path= key: every byte outside the unreserved set and
// "/" becomes %XX.
std::string percent_encode_path(std::string_view path);

}  // namespace zt::platform
