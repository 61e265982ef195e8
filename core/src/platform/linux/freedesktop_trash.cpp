#include "platform/linux/freedesktop_trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <map>
#include <set>
#include <system_error>

#include "deletion/path_components.h"
#include "helpers/no_follow_open.h"
#include "helpers/unique_fd.h"

namespace zt::platform {
namespace {

namespace fs = std::filesystem;

std::string error_text(int error) { return std::strerror(error); }

TrashError os_error(const std::string& what, int error) {
  return TrashError{what + ": " + error_text(error)};
}

struct Identity {
  dev_t device = 0;
  ino_t inode = 0;

  bool operator==(const Identity&) const = default;
};

std::optional<Identity> identity_at(int folderFd, const char* name) {
  struct stat status {};
  const int flags = *name == '\0' ? AT_EMPTY_PATH : AT_SYMLINK_NOFOLLOW;
  if (::fstatat(folderFd, name, &status, flags) != 0) return std::nullopt;
  return Identity{status.st_dev, status.st_ino};
}

// A folder of a trash, made when missing (0700) and opened without following a link; with an
// owner given it must belong to that user. The error says plainly why it cannot be used.
helpers::Result<helpers::UniqueFd, std::string> private_folder_at(int parentFd,
                                                                  const std::string& name,
                                                                  std::optional<uid_t> owner) {
  if (::mkdirat(parentFd, name.c_str(), 0700) != 0 && errno != EEXIST) {
    return "cannot be made: " + error_text(errno);
  }
  helpers::UniqueFd folder(
      ::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!folder.valid()) {
    if (errno == ELOOP || errno == ENOTDIR) return std::string("is a link or not a folder");
    return "cannot be opened: " + error_text(errno);
  }
  struct stat status {};
  if (owner && (::fstat(folder.get(), &status) != 0 || status.st_uid != *owner)) {
    return std::string("does not belong to you");
  }
  return folder;
}

// The real path of an open folder, links resolved; empty when the system does not say.
fs::path real_path_of(int folderFd) {
  auto path = helpers::real_path_of_open(folderFd);
  return path ? fs::path(std::move(*path)) : fs::path();
}

// renameat(2) that never replaces an entry at the target. Where the file system has no such
// rename, a plain one right after checking that the name is still free (the claimed record
// keeps other trashing programs off the name).
int rename_without_replacing(int fromFd, const std::string& from, int toFd, const std::string& to) {
  if (::renameat2(fromFd, from.c_str(), toFd, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  struct stat status {};
  if (::fstatat(toFd, to.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return -1;
  }
  return ::renameat(fromFd, from.c_str(), toFd, to.c_str());
}

bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const auto written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string record_name(const std::string& name) {
  return name + std::string(kTrashRecordExtension);
}

// One trash folder that a batch moves into, opened once for the whole batch.
struct Destination {
  fs::path folder;              // as the user's settings name it
  fs::path realFolder;          // with links resolved, to keep the trash out of itself
  std::optional<fs::path> top;  // the volume's top folder, for the others than the home trash
  std::vector<deletion::PathComponents> forms;  // folder and realFolder, split for comparing
  helpers::UniqueFd files;
  helpers::UniqueFd info;
  std::size_t nameMax = NAME_MAX;
  bool recordsToSave = false;
  bool movesToSave = false;

  // The record's Path=: absolute in the home trash, as the entry was named; relative to the
  // top folder elsewhere, from the entry's real place on the volume.
  std::string recorded_path(const fs::path& named, const fs::path& real) const {
    return top ? real.lexically_relative(*top).string() : named.string();
  }

  // True when the entry (in any of its forms) is the trash or lies inside it.
  bool holds(const std::vector<deletion::PathComponents>& entry) const {
    return any_at_or_below(entry, forms);
  }

  // True when the trash lies inside the entry.
  bool lies_inside(const std::vector<deletion::PathComponents>& entry) const {
    return any_at_or_below(forms, entry);
  }

  static bool any_at_or_below(const std::vector<deletion::PathComponents>& inner,
                              const std::vector<deletion::PathComponents>& outer) {
    for (const auto& in : inner) {
      for (const auto& out : outer) {
        if (deletion::starts_with_components(in, out)) return true;
      }
    }
    return false;
  }
};

using DestinationResult = helpers::Result<std::unique_ptr<Destination>, TrashError>;

DestinationResult destination_in(int trashFd, fs::path folder, std::optional<uid_t> owner) {
  auto files = private_folder_at(trashFd, "files", owner);
  if (!files)
    return TrashError{"the trash folder " + (folder / "files").string() + " " + files.error()};
  auto info = private_folder_at(trashFd, "info", owner);
  if (!info)
    return TrashError{"the trash folder " + (folder / "info").string() + " " + info.error()};
  auto destination = std::make_unique<Destination>();
  std::error_code error;
  destination->realFolder = fs::canonical(folder, error);
  if (error) destination->realFolder = folder;
  destination->forms = {deletion::split_components(folder.native()),
                        deletion::split_components(destination->realFolder.native())};
  destination->folder = std::move(folder);
  destination->files = std::move(files.value());
  destination->info = std::move(info.value());
  const long nameMax = ::fpathconf(destination->info.get(), _PC_NAME_MAX);
  if (nameMax > 0) destination->nameMax = static_cast<std::size_t>(nameMax);
  return destination;
}

DestinationResult home_destination(const fs::path& trash) {
  std::error_code ignored;
  fs::create_directories(trash.parent_path(), ignored);
  const helpers::UniqueFd parent(
      ::open(trash.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!parent.valid()) return os_error("cannot prepare the trash " + trash.string(), errno);
  auto folder = private_folder_at(parent.get(), trash.filename().string(), std::nullopt);
  if (!folder) return TrashError{"the trash folder " + trash.string() + " " + folder.error()};
  return destination_in(folder.value().get(), trash, std::nullopt);
}

// $topdir/.Trash/$uid when $topdir/.Trash is a sticky folder and no link, else
// $topdir/.Trash-$uid; both must belong to the user.
DestinationResult top_destination_at(const fs::path& top) {
  const auto uid = ::getuid();
  const helpers::UniqueFd topFd(::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!topFd.valid()) return os_error("cannot open the volume at " + top.string(), errno);
  struct stat shared {};
  if (::fstatat(topFd.get(), ".Trash", &shared, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISDIR(shared.st_mode) && (shared.st_mode & S_ISVTX) != 0) {
    const helpers::UniqueFd sharedFd(
        ::openat(topFd.get(), ".Trash", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (sharedFd.valid()) {
      if (auto own = private_folder_at(sharedFd.get(), std::to_string(uid), uid)) {
        return destination_in(own.value().get(), top / ".Trash" / std::to_string(uid), uid);
      }
    }
  }
  const auto name = ".Trash-" + std::to_string(uid);
  auto own = private_folder_at(topFd.get(), name, uid);
  if (!own) {
    return TrashError{"no trash can be used on the volume at " + top.string() + ": " +
                      (top / name).string() + " " + own.error()};
  }
  return destination_in(own.value().get(), top / name, uid);
}

// The trash at a volume's top folder, its records relative to that folder.
DestinationResult top_destination(const fs::path& top) {
  auto destination = top_destination_at(top);
  if (destination) destination.value()->top = top;
  return destination;
}

// A name claimed in a trash: its record created exclusively, kept only while no entry of that
// name lies in files/ (one left there without a record is never overwritten).
struct RecordClaim {
  const Destination& trash;
  helpers::UniqueFd record;
  int error = ENAMETOOLONG;  // why the last name was not claimed

  NameClaim operator()(const std::string& name) {
    const auto recordName = record_name(name);
    helpers::UniqueFd fd(::openat(trash.info.get(), recordName.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.valid()) {
      error = errno;
      return error == EEXIST ? NameClaim::Taken : NameClaim::Failed;
    }
    struct stat status {};
    const bool entryThere =
        ::fstatat(trash.files.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    if (entryThere || errno != ENOENT) {
      error = entryThere ? EEXIST : errno;
      ::unlinkat(trash.info.get(), recordName.c_str(), 0);
      return entryThere ? NameClaim::Taken : NameClaim::Failed;
    }
    record = std::move(fd);
    return NameClaim::Claimed;
  }
};

class FreedesktopBatch final : public TrashBatch {
 public:
  explicit FreedesktopBatch(const FreedesktopTrash::Options& options)
      : options_(options),
        mounts_(options.mounts != nullptr ? *options.mounts : system_mount_table()),
        homeTrash_(options.homeTrash ? options.homeTrash : home_trash_folder()),
        opener_(helpers::home_trusted_folders()) {}

  std::optional<TrashError> stage(const TrashEntry& entry) override {
    const auto path = entry.path();
    const auto folderIdentity = identity_at(entry.folderFd, "");
    if (!folderIdentity) return TrashError{error_text(errno)};
    const auto entryIdentity = identity_at(entry.folderFd, entry.name.c_str());
    if (!entryIdentity) return TrashError{error_text(errno)};
    auto destination = destination_for(entry);
    if (!destination) return destination.error();
    auto& trash = *destination.value();
    const auto realFolder =
        entry.realFolder.empty() ? real_path_of(entry.folderFd) : entry.realFolder;
    const auto realPath = realFolder.empty() ? path : realFolder / entry.name;
    const std::vector<deletion::PathComponents> forms{
        deletion::split_components(path.native()), deletion::split_components(realPath.native())};
    if (trash.holds(forms)) {
      return TrashError{"the entry is part of the trash: " + path.string()};
    }
    if (trash.lies_inside(forms)) {
      return TrashError{"the trash " + trash.folder.string() + " lies inside " + path.string()};
    }
    RecordClaim claim{trash, {}};
    auto name = choose_trash_name(entry.name, trash.nameMax, std::ref(claim), options_.suffixes);
    if (!name) return os_error("cannot name the entry in the trash", claim.error);
    if (!write_all(claim.record.get(),
                   trash_info_text(trash.recorded_path(path, realPath), std::time(nullptr)))) {
      const int error = errno;
      ::unlinkat(trash.info.get(), record_name(*name).c_str(), 0);
      return os_error("cannot write the trash record", error);
    }
    trash.recordsToSave = true;
    staged_.push_back(Staged{&trash, entry.folder, *folderIdentity, entry.name, *entryIdentity,
                             std::move(*name)});
    return std::nullopt;
  }

  std::vector<TrashResult> commit() override {
    std::map<const Destination*, int> unsaved;
    for (auto& [mount, destination] : destinations_) {
      if (!destination || !destination.value()->recordsToSave) continue;
      auto& trash = *destination.value();
      trash.recordsToSave = false;
      if (save_records(trash.info.get()) != 0) unsaved[&trash] = errno;
    }
    std::vector<TrashResult> results;
    results.reserve(staged_.size());
    for (const auto& staged : staged_) {
      const auto saveError = unsaved.find(staged.trash);
      results.push_back(
          saveError == unsaved.end()
              ? move(staged)
              : refuse(staged, os_error("cannot save the trash record", saveError->second)));
    }
    staged_.clear();
    heldFolder_.reset();
    return results;
  }

  void finish() override {
    for (auto& [mount, destination] : destinations_) {
      if (!destination || !destination.value()->movesToSave) continue;
      destination.value()->movesToSave = false;
      ::fsync(destination.value()->files.get());
    }
  }

 private:
  struct Staged {
    Destination* trash;
    fs::path folder;
    Identity folderIdentity;
    std::string name;
    Identity entryIdentity;
    std::string trashName;
  };

  int save_records(int infoFd) const {
    return options_.saveRecords ? options_.saveRecords(infoFd) : ::syncfs(infoFd);
  }

  helpers::Result<Destination*, TrashError> destination_for(const TrashEntry& entry) {
    const auto mount = mounts_.mount_of(entry.folderFd, entry.folder);
    if (!mount) return TrashError{"cannot tell which volume holds " + entry.folder.string()};
    auto found = destinations_.find(*mount);
    if (found == destinations_.end()) {
      found = destinations_.emplace(*mount, destination_on(*mount)).first;
    }
    if (!found->second) return found->second.error();
    return found->second.value().get();
  }

  DestinationResult destination_on(std::uint64_t mount) {
    if (homeTrash_ && mount == home_mount()) return home_destination(*homeTrash_);
    const auto top = mounts_.top_of(mount);
    if (!top) return TrashError{"cannot find where the volume is mounted"};
    return top_destination(*top);
  }

  // The mount of the home trash, or of the closest folder above it while it does not exist.
  std::optional<std::uint64_t> home_mount() {
    if (homeMount_) return *homeMount_;
    for (auto folder = *homeTrash_;; folder = folder.parent_path()) {
      const helpers::UniqueFd fd(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
      if (fd.valid()) {
        std::error_code error;
        const auto real = fs::canonical(folder, error);
        homeMount_ = mounts_.mount_of(fd.get(), error ? folder : real);
        return homeMount_;
      }
      if (folder == folder.parent_path()) return std::nullopt;
    }
  }

  TrashResult refuse(const Staged& staged, TrashError error) {
    ::unlinkat(staged.trash->info.get(), record_name(staged.trashName).c_str(), 0);
    return error;
  }

  // Moves a staged entry unless it, or the folder holding it, is no longer the one staged.
  TrashResult move(const Staged& staged) {
    const TrashError changed{"it changed before it could be moved to the trash"};
    const int folderFd = held_folder(staged.folder);
    if (folderFd < 0) {
      const bool gone = errno == ENOENT || errno == ELOOP || errno == ENOTDIR;
      return refuse(staged, gone ? changed : TrashError{error_text(errno)});
    }
    if (identity_at(folderFd, "") != staged.folderIdentity ||
        identity_at(folderFd, staged.name.c_str()) != staged.entryIdentity) {
      return refuse(staged, changed);
    }
    auto& trash = *staged.trash;
    if (rename_without_replacing(folderFd, staged.name, trash.files.get(), staged.trashName) != 0) {
      return refuse(staged, os_error("cannot move to the trash", errno));
    }
    trash.movesToSave = true;
    return trash.folder / "files" / staged.trashName;
  }

  // The folder opened again for a move; entries of one folder share one opening.
  int held_folder(const fs::path& folder) {
    if (!heldFolder_.valid() || heldFolderPath_ != folder) {
      auto opened = opener_.open_folder(folder);
      heldFolder_ = opened ? std::move(opened.value()) : helpers::UniqueFd();
      heldFolderPath_ = folder;
      if (!opened) errno = opened.error();
    }
    return heldFolder_.get();
  }

  const FreedesktopTrash::Options options_;
  const MountTable& mounts_;
  std::optional<fs::path> homeTrash_;
  // Opens the folders on an entry's way again without following a link below the home folder.
  helpers::NoFollowOpener opener_;
  std::optional<std::uint64_t> homeMount_;
  std::map<std::uint64_t, DestinationResult> destinations_;
  std::vector<Staged> staged_;
  helpers::UniqueFd heldFolder_;
  fs::path heldFolderPath_;
};

}  // namespace

FreedesktopTrash::FreedesktopTrash(Options options) : options_(std::move(options)) {
  if (!options_.suffixes) options_.suffixes = random_trash_suffix;
}

std::unique_ptr<TrashBatch> FreedesktopTrash::begin_batch() {
  return std::make_unique<FreedesktopBatch>(options_);
}

std::vector<TrashFolder> FreedesktopTrash::folders() {
  std::vector<TrashFolder> found;
  std::set<std::pair<dev_t, ino_t>> seen;  // a volume mounted twice holds one trash
  const auto add = [&](const fs::path& folder, const fs::path& trusted) {
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0) return;
    if (seen.insert({status.st_dev, status.st_ino}).second) found.push_back({folder, trusted});
  };
  if (const auto home = options_.homeTrash ? options_.homeTrash : home_trash_folder()) {
    add(*home, home->parent_path());
  }
  const auto uid = std::to_string(::getuid());
  const auto& mounts = options_.mounts != nullptr ? *options_.mounts : system_mount_table();
  for (const auto& top : mounts.tops()) {
    struct stat shared {};
    if (::lstat((top / ".Trash").c_str(), &shared) == 0 && S_ISDIR(shared.st_mode) &&
        (shared.st_mode & S_ISVTX) != 0) {
      add(top / ".Trash" / uid, top);
    }
    add(top / (".Trash-" + uid), top);
  }
  return found;
}

}  // namespace zt::platform
