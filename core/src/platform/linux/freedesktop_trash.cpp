#include "platform/linux/freedesktop_trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "files/file_reading.h"
#include "helpers/home_folders.h"
#include "helpers/no_follow_open.h"
#include "helpers/unique_fd.h"

namespace zt::platform {
namespace {

namespace fs = std::filesystem;

TrashError os_error(const std::string& what, int error) {
  return TrashError{what + ": " + std::strerror(error)};
}

std::optional<struct stat> lstat_of(const fs::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

// The device of the closest existing folder at or above `path`.
std::optional<dev_t> device_of_existing(fs::path path) {
  for (;;) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) return status.st_dev;
    if (!path.has_relative_path()) return std::nullopt;
    path = path.parent_path();
  }
}

bool make_private_folder(const fs::path& folder) {
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  const auto status = lstat_of(folder);
  return status && S_ISDIR(status->st_mode);
}

bool prepare_trash(const fs::path& trash) {
  std::error_code error;
  fs::create_directories(trash.parent_path(), error);
  return make_private_folder(trash) && make_private_folder(trash / "files") &&
         make_private_folder(trash / "info");
}

// True when the entry is the trash folder or lies inside it, however either path is spelt
// (the comparison only reads; nothing is reached through what it resolves).
bool inside_or_same(const fs::path& entry, const fs::path& trash) {
  std::error_code error;
  const auto place = (fs::weakly_canonical(entry.parent_path(), error) / entry.filename()).native();
  const auto folder = fs::weakly_canonical(trash, error).native();
  return place == folder || place.starts_with(folder + "/");
}

constexpr std::string_view kRecordExtension = ".trashinfo";
// Tries of suffixes before giving up: with 32 random bits each, even millions of entries of
// one name leave every try all but certainly free, so a run this long means the folder
// refuses new names.
constexpr int kSuffixTries = 64;

// At most the first `size` bytes of a name, without a UTF-8 character cut in two.
std::string_view cut_name(std::string_view name, std::size_t size) {
  if (name.size() <= size) return name;
  auto end = size;
  for (int back = 0; back < 3 && end > 0; ++back) {
    if ((static_cast<unsigned char>(name[end]) & 0xC0) != 0x80) break;
    --end;
  }
  return name.substr(0, end);
}

std::size_t name_max_of(const fs::path& folder) {
  const long size = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return size > 0 ? static_cast<std::size_t>(size) : NAME_MAX;
}

// A claim of a name in `trash`: its record created exclusively, kept only while no entry of
// that name lies in files/ (one left there without a record is never overwritten).
struct RecordClaim {
  const fs::path& trash;
  helpers::UniqueFd record;
  int error;  // why the last name was not claimed

  NameClaim operator()(const std::string& name) {
    const auto info = trash / "info" / (name + std::string(kRecordExtension));
    helpers::UniqueFd fd(::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!fd.valid()) {
      error = errno;
      return error == EEXIST ? NameClaim::Taken : NameClaim::Failed;
    }
    struct stat status {};
    const bool entryThere = ::lstat((trash / "files" / name).c_str(), &status) == 0;
    if (entryThere || errno != ENOENT) {
      error = entryThere ? EEXIST : errno;
      ::unlink(info.c_str());
      return entryThere ? NameClaim::Taken : NameClaim::Failed;
    }
    record = std::move(fd);
    return NameClaim::Claimed;
  }
};

// rename(2) of the entry of an open folder that never replaces an entry at `to`; a plain
// rename where the file system has no such rename (the claimed record still keeps other
// trashing programs off the name).
int rename_without_replacing(const helpers::OpenedParent& from, const fs::path& to) {
  const int folder = from.folder.get();
  const char* name = from.name.c_str();
  if (::renameat2(folder, name, AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  return ::renameat(folder, name, AT_FDCWD, to.c_str());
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

TrashResult move_into(const fs::path& trash, const helpers::OpenedParent& entry,
                      const std::string& recorded, const FreedesktopTrash::SuffixSource& suffixes) {
  if (!prepare_trash(trash)) return os_error("cannot prepare the trash " + trash.string(), errno);
  RecordClaim claim{trash, {}, ENAMETOOLONG};
  const auto name =
      choose_trash_name(entry.name, name_max_of(trash / "info"), std::ref(claim), suffixes);
  if (!name) return os_error("cannot name the entry in the trash", claim.error);
  const auto info = trash / "info" / (*name + std::string(kRecordExtension));
  if (!write_all(claim.record.get(), trash_info_text(recorded, std::time(nullptr))) ||
      ::fsync(claim.record.get()) != 0) {
    const int error = errno;
    ::unlink(info.c_str());
    return os_error("cannot write the trash record", error);
  }
  claim.record.reset();
  const auto target = trash / "files" / *name;
  if (rename_without_replacing(entry, target) != 0) {
    const int error = errno;
    ::unlink(info.c_str());
    return os_error("cannot move to the trash", error);
  }
  return target;
}

}  // namespace

FreedesktopTrash::FreedesktopTrash(std::optional<fs::path> homeTrash, SuffixSource suffixes)
    : homeTrash_(std::move(homeTrash)),
      suffixes_(suffixes ? std::move(suffixes) : SuffixSource(random_trash_suffix)) {}

TrashResult FreedesktopTrash::move_to_trash(const fs::path& path) {
  if (!path.is_absolute()) return TrashError{"not a movable entry: " + path.string()};
  // The entry is reached, and moved, through its folder opened without following a link.
  const auto opened =
      helpers::open_parent_no_follow(path.native(), helpers::home_trusted_folders());
  if (!opened) {
    if (opened.error() == ELOOP) return TrashError{std::string(helpers::kThroughLinkText)};
    if (opened.error() == EINVAL) return TrashError{"not a movable entry: " + path.string()};
    return os_error(path.string(), opened.error());
  }
  const auto entry = opened->path();
  struct stat status {};
  if (::fstatat(opened->folder.get(), opened->name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    return os_error(entry.string(), errno);
  }

  const auto home = homeTrash_ ? homeTrash_ : home_trash_folder();
  if (home && device_of_existing(*home) == status.st_dev) {
    if (inside_or_same(entry, *home)) {
      return TrashError{"the entry is part of the trash: " + entry.string()};
    }
    return move_into(*home, opened.value(), entry.string(), suffixes_);
  }
  const auto top = mount_top_of(entry);
  if (!top) return TrashError{"cannot find the file system of " + entry.string()};
  const auto trashFolder = top_trash_folder(*top, ::getuid());
  if (!trashFolder) return TrashError{"no usable trash on the file system of " + entry.string()};
  return move_into(*trashFolder, opened.value(), entry.lexically_relative(*top).string(),
                   suffixes_);
}

std::string random_trash_suffix() {
  std::array<unsigned char, 4> random{};
  if (::getentropy(random.data(), random.size()) != 0) return {};
  return files::hex_text(random);
}

std::optional<std::string> choose_trash_name(
    std::string_view name, std::size_t nameMax,
    const std::function<NameClaim(const std::string&)>& claim,
    const FreedesktopTrash::SuffixSource& suffixes) {
  if (nameMax <= kRecordExtension.size()) return std::nullopt;
  const auto room = nameMax - kRecordExtension.size();
  std::string candidate(cut_name(name, room));
  for (int suffixed = 0; !candidate.empty(); ++suffixed) {
    switch (claim(candidate)) {
      case NameClaim::Claimed:
        return candidate;
      case NameClaim::Failed:
        return std::nullopt;
      case NameClaim::Taken:
        break;
    }
    const auto suffix = suffixed < kSuffixTries ? suffixes() : std::string();
    if (suffix.empty() || suffix.size() + 1 >= room) return std::nullopt;
    candidate = std::string(cut_name(name, room - suffix.size() - 1)) + "." + suffix;
  }
  return std::nullopt;
}

std::optional<fs::path> home_trash_folder() {
  auto data = helpers::xdg_base_dir("XDG_DATA_HOME", ".local/share");
  if (data) *data /= "Trash";
  return data;
}

std::optional<fs::path> mount_top_of(const fs::path& path) {
  const auto status = lstat_of(path);
  if (!status) return std::nullopt;
  auto top = path;
  while (top.has_relative_path()) {
    const auto parent = top.parent_path();
    struct stat parentStatus {};
    if (::stat(parent.c_str(), &parentStatus) != 0) return std::nullopt;
    if (parentStatus.st_dev != status->st_dev) break;
    top = parent;
  }
  return top == path ? path.parent_path() : top;
}

std::optional<fs::path> top_trash_folder(const fs::path& topdir, uid_t uid) {
  const auto shared = topdir / ".Trash";
  const auto sharedStatus = lstat_of(shared);
  if (sharedStatus && S_ISDIR(sharedStatus->st_mode) && (sharedStatus->st_mode & S_ISVTX) != 0) {
    const auto own = shared / std::to_string(uid);
    if (make_private_folder(own)) return own;
  }
  const auto own = topdir / (".Trash-" + std::to_string(uid));
  if (!make_private_folder(own)) return std::nullopt;
  const auto ownStatus = lstat_of(own);
  if (!ownStatus || ownStatus->st_uid != uid) return std::nullopt;
  return own;
}

std::string trash_info_text(std::string_view recordedPath, std::time_t deletedAt) {
  std::tm local{};
  ::localtime_r(&deletedAt, &local);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
  return "[Trash Info]\nPath=" + percent_encode_path(recordedPath) + "\nDeletionDate=" + date +
         "\n";
}

std::string percent_encode_path(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || c == '-' || c == '_' || c == '.' ||
                            c == '~' || c == '/';
    if (unreserved) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  return out;
}

}  // namespace zt::platform
