#include "tools/temporary_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <thread>

#include "files/file_reading.h"

namespace zt::tools {
namespace {

constexpr int kAttempts = 8;
constexpr std::uint64_t kWritebackStretch = 8 * 1024 * 1024;
constexpr std::string_view kOpenContext = "Failed to open output file";

std::error_code os_error(int error) { return std::error_code(error, std::system_category()); }

int fsync_retrying(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

void flush_folder(const std::string& folder) {
  helpers::UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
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
  int lastError = EEXIST;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::array<unsigned char, 6> random{};
    if (::getentropy(random.data(), random.size()) != 0) {
      return coded_text::cannot_write_text(kOpenContext, os_error(errno));
    }
    std::string path = parts->folder;
    if (path.back() != '/') path.push_back('/');
    path += "." + parts->name + "." + files::hex_text(random) + ".zelmor-partial";
    helpers::UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (fd.valid()) return TemporaryOutput(std::move(path), target, std::move(fd));
    lastError = errno;
    if (lastError != EEXIST) break;
  }
  return coded_text::cannot_write_text(kOpenContext, os_error(lastError));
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

std::optional<coded_text::CodedFailure> TemporaryOutput::commit() {
  if (const int error = fsync_retrying(fd_.get())) {
    discard();
    return coded_text::cannot_write_text("Failed to write output", os_error(error));
  }
  fd_.reset();
  // Holds on to the file that the rename replaces, so that it is let go of afterwards.
  helpers::UniqueFd replaced(::open(target_.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (::rename(path_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    discard();
    return coded_text::cannot_write_text("Failed to move the output into place", os_error(error));
  }
  settled_ = true;
  if (const auto parts = split_target(target_)) flush_folder(parts->folder);
  release_in_background(std::move(replaced));
  return std::nullopt;
}

void TemporaryOutput::discard() {
  fd_.reset();
  if (!settled_ && !path_.empty()) ::unlink(path_.c_str());
  settled_ = true;
}

}  // namespace zt::tools
