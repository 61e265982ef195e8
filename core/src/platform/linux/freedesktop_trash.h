#pragma once

#include <sys/types.h>

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/mount_table.h"
#include "platform/trash.h"

namespace zt::platform {

// The freedesktop.org Trash: an entry on the mount of the home trash ($XDG_DATA_HOME/Trash,
// by default ~/.local/share/Trash) goes there; an entry on another mount goes to the trash at
// that mount's top folder: $topdir/.Trash/$uid when the administrator made a sticky, unlinked
// .Trash there, else $topdir/.Trash-$uid, which must be a folder of the user's own. Each trash
// holds the entry under files/ and its record under info/<name>.trashinfo.
class FreedesktopTrash final : public Trash {
 public:
  // The text put after a taken name; empty when none could be made.
  using SuffixSource = std::function<std::string()>;
  // Puts what was written on the file system of the folder open at the descriptor onto the
  // disk; 0 on success, else -1 with errno set.
  using SaveFileSystem = std::function<int(int folderFd)>;

  struct Options {
    std::optional<std::filesystem::path> homeTrash = {};  // from the environment when absent
    SuffixSource suffixes = {};                           // random ones when empty
    const MountTable* mounts = nullptr;                   // the system's when absent
    SaveFileSystem saveRecords = {};                      // syncfs(2) when empty
  };

  FreedesktopTrash() : FreedesktopTrash(Options{}) {}
  explicit FreedesktopTrash(Options options);

  std::unique_ptr<TrashBatch> begin_batch() override;
  // The home trash, then on each volume $topdir/.Trash/$uid (under a sticky .Trash that is no
  // link, as moves use it) and $topdir/.Trash-$uid; a link or someone else's folder there is
  // listed too, for the emptying to refuse and say so.
  std::vector<TrashFolder> folders() override;

 private:
  Options options_;
};

// The ending of a record's name in info/.
inline constexpr std::string_view kTrashRecordExtension = ".trashinfo";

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

// The contents of a .trashinfo record. `recordedPath` is absolute for the home trash and
// relative to the top folder for the others; it is percent-encoded here.
std::string trash_info_text(std::string_view recordedPath, std::time_t deletedAt);

// Percent-encoding of a path for the Path= key: every byte outside the unreserved set and
// "/" becomes %XX.
std::string percent_encode_path(std::string_view path);

}  // namespace zt::platform
