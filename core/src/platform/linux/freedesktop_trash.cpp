#include "platform/linux/freedesktop_trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "helpers/home_folders.h"
#include "helpers/unique_fd.h"
#include "platform/environment.h"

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

// The entry's absolute path with its folder resolved and its own name kept, so a link is
// trashed as a link.
std::optional<fs::path> entry_location(const fs::path& path) {
  auto absolute = fs::absolute(path).lexically_normal();
  if (!absolute.has_filename()) absolute = absolute.parent_path();
  if (!absolute.has_filename() || absolute.filename() == "..") return std::nullopt;
  std::error_code error;
  auto folder = fs::canonical(absolute.parent_path(), error);
  if (error) return std::nullopt;
  return folder / absolute.filename();
}

// A file name not yet used in the trash, with its info record created to claim it.
std::optional<std::pair<std::string, helpers::UniqueFd>> claim_name(const fs::path& trash,
                                                                    const std::string& base) {
  for (int attempt = 1; attempt < 10000; ++attempt) {
    const auto name = attempt == 1 ? base : base + "." + std::to_string(attempt);
    const auto info = trash / "info" / (name + ".trashinfo");
    helpers::UniqueFd fd(::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!fd.valid()) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    if (lstat_of(trash / "files" / name)) {
      ::unlink(info.c_str());
      continue;
    }
    return std::make_pair(name, std::move(fd));
  }
  return std::nullopt;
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

TrashResult move_into(const fs::path& trash, const fs::path& entry, const std::string& recorded) {
  if (!prepare_trash(trash)) return os_error("cannot prepare the trash " + trash.string(), errno);
  auto claimed = claim_name(trash, entry.filename().string());
  if (!claimed) return os_error("cannot name the entry in the trash", errno);
  auto& [name, fd] = *claimed;
  const auto info = trash / "info" / (name + ".trashinfo");
  if (!write_all(fd.get(), trash_info_text(recorded, std::time(nullptr))) ||
      ::fsync(fd.get()) != 0) {
    const int error = errno;
    ::unlink(info.c_str());
    return os_error("cannot write the trash record", error);
  }
  fd.reset();
  const auto target = trash / "files" / name;
  if (::rename(entry.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(info.c_str());
    return os_error("cannot move to the trash", error);
  }
  return target;
}

}  // namespace

FreedesktopTrash::FreedesktopTrash(std::optional<fs::path> homeTrash)
    : homeTrash_(std::move(homeTrash)) {}

TrashResult FreedesktopTrash::move_to_trash(const fs::path& path) {
  const auto entry = entry_location(path);
  if (!entry) return TrashError{"not a movable entry: " + path.string()};
  const auto status = lstat_of(*entry);
  if (!status) return os_error(entry->string(), errno);

  const auto home = homeTrash_ ? homeTrash_ : home_trash_folder();
  if (home && device_of_existing(*home) == status->st_dev) {
    if (entry->string().starts_with(home->string() + "/") || *entry == *home) {
      return TrashError{"the entry is part of the trash: " + entry->string()};
    }
    return move_into(*home, *entry, entry->string());
  }
  const auto top = mount_top_of(*entry);
  if (!top) return TrashError{"cannot find the file system of " + entry->string()};
  const auto trashFolder = top_trash_folder(*top, ::getuid());
  if (!trashFolder) return TrashError{"no usable trash on the file system of " + entry->string()};
  return move_into(*trashFolder, *entry, entry->lexically_relative(*top).string());
}

std::optional<fs::path> home_trash_folder() {
  const auto xdg = environment().variable("XDG_DATA_HOME");
  if (xdg && !xdg->empty() && xdg->front() == '/') return fs::path(*xdg) / "Trash";
  const auto home = helpers::home_dir();
  if (!home) return std::nullopt;
  return *home / ".local" / "share" / "Trash";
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
