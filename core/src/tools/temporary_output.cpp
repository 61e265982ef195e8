#include "tools/temporary_output.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <thread>

#include "files/file_reading.h"
#include "files/walker.h"

namespace zt::tools {
namespace {

constexpr int kAttempts = 8;
constexpr std::uint64_t kWritebackStretch = 8 * 1024 * 1024;
constexpr std::string_view kOpenContext = "Failed to open output file";
constexpr std::string_view kMoveContext = "Failed to move the output into place";

int fsync_retrying(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

void flush_folder(int folder) {
  helpers::UniqueFd fd(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) fsync_retrying(fd.get());
}

// Letting go of the last reference to a replaced file drops its cached pages and frees its
// blocks: for a large file that takes a good part of a second, which the caller need not wait
// for.
void release_in_background(helpers::UniqueFd file) {
  if (!file.valid()) return;
  const int fd = file.release();
  try {
    std::thread([fd] { ::close(fd); }).detach();
  } catch (const std::system_error&) {
    ::close(fd);  // no thread to be had
  }
}

// Moves `from` to `to` inside one folder without ever replacing an entry at `to`: a rename
// that refuses to replace, or where the file system does not offer one, a second name (which
// cannot be made over an existing entry either) and the first one removed. 0 on success,
// else the error number; EEXIST means something is at `to`.
int rename_without_replacing(int folder, const std::string& from, const std::string& to) {
  if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  if (::linkat(folder, from.c_str(), folder, to.c_str(), 0) != 0) return errno;
  ::unlinkat(folder, from.c_str(), 0);
  return 0;
}

}  // namespace

std::optional<TargetParts> split_target(const std::string& target) {
  std::string_view path = target;
  while (true) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    if (path.ends_with("/.")) {
      path.remove_suffix(2);
    } else {
      break;
    }
  }
  const auto slash = path.rfind('/');
  const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (name.empty() || name == "." || name == ".." || path == "/") return std::nullopt;
  std::string folder;
  if (slash == std::string_view::npos) {
    folder = ".";
  } else {
    folder = slash == 0 ? "/" : std::string(path.substr(0, slash));
  }
  return TargetParts{folder, std::string(name)};
}

helpers::Result<TemporaryOutput, coded_text::CodedFailure> create_temporary_output(
    const std::string& target, mode_t mode) {
  const auto parts = split_target(target);
  if (!parts) return coded_text::cannot_write_text(kOpenContext, "the path names no file");
  helpers::UniqueFd folder(::open(parts->folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid())
    return coded_text::cannot_write_text(kOpenContext, coded_text::os_error(errno));
  int lastError = EEXIST;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::array<unsigned char, 6> random{};
    if (::getentropy(random.data(), random.size()) != 0) {
      return coded_text::cannot_write_text(kOpenContext, coded_text::os_error(errno));
    }
    std::string name = "." + parts->name + "." + files::hex_text(random) + ".zelmor-partial";
    helpers::UniqueFd fd(
        ::openat(folder.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (fd.valid()) {
      return TemporaryOutput(std::move(folder), parts->folder, std::move(name), parts->name,
                             std::move(fd));
    }
    lastError = errno;
    if (lastError != EEXIST) break;
  }
  return coded_text::cannot_write_text(kOpenContext, coded_text::os_error(lastError));
}

bool TemporaryOutput::write(const unsigned char* data, std::size_t size) {
  if (!files::write_fully(fd_.get(), data, size)) return false;
  written_ += size;
  if (written_ - handedOver_ >= kWritebackStretch) {
    // Only a head start for the flush in commit(), which reports any error.
    ::sync_file_range(fd_.get(), static_cast<off_t>(handedOver_),
                      static_cast<off_t>(written_ - handedOver_), SYNC_FILE_RANGE_WRITE);
    handedOver_ = written_;
  }
  return true;
}

std::string TemporaryOutput::path() const { return files::join_path(folderPath_, name_); }

std::optional<coded_text::CodedFailure> TemporaryOutput::commit(const Replacing& replacing) {
  if (const int error = fsync_retrying(fd_.get())) {
    discard();
    return coded_text::cannot_write_text("Failed to write output", coded_text::os_error(error));
  }
  fd_.reset();
  helpers::UniqueFd replaced;
  if (const int error = move_into_place(replacing, replaced)) {
    discard();
    if (error == EEXIST) return coded_text::output_exists_text(kMoveContext);
    return coded_text::cannot_write_text(kMoveContext, coded_text::os_error(error));
  }
  settled_ = true;
  flush_folder(folder_.get());
  release_in_background(std::move(replaced));
  return std::nullopt;
}

int TemporaryOutput::move_into_place(const Replacing& replacing, helpers::UniqueFd& replaced) {
  const int folder = folder_.get();
  if (!replacing.replaces_anything()) {
    const int error = rename_without_replacing(folder, name_, targetName_);
    if (error != EEXIST) return error;
    struct stat found {};
    if (::fstatat(folder, targetName_.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0 ||
        !replacing.allows(found)) {
      return EEXIST;
    }
  }
  // Holds on to the file that the rename replaces, so that it is let go of afterwards.
  replaced.reset(::openat(folder, targetName_.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (::renameat(folder, name_.c_str(), folder, targetName_.c_str()) != 0) return errno;
  return 0;
}

void TemporaryOutput::discard() {
  fd_.reset();
  if (!settled_ && !name_.empty()) ::unlinkat(folder_.get(), name_.c_str(), 0);
  settled_ = true;
}

}  // namespace zt::tools
