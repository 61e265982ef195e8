#include "files/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "helpers/path_at.h"

namespace zt::files {

helpers::Result<helpers::UniqueFd, int> open_regular_file_for_scan(const std::string& path) {
  // Non-blocking so that opening a FIFO cannot hang.
  constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  // Reading a file for a tool does not make it a file in use: its access time is kept where
  // the system lets us (the user's own files; anyone else's only with CAP_FOWNER), so a later
  // scan still sees the file as unused as it was.
  const auto at = helpers::path_at(path);
  if (!at) return at.error();
  helpers::UniqueFd fd(::openat(at->folder(), at->name(), kFlags | O_NOATIME));
  if (!fd.valid() && errno == EPERM) fd.reset(::openat(at->folder(), at->name(), kFlags));
  if (!fd.valid()) return errno;
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return errno;
  if (!S_ISREG(status.st_mode)) return S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
  return fd;
}

helpers::Result<helpers::UniqueFd, int> open_regular_file(const std::string& path) {
  auto fd = open_regular_file_for_scan(path);
  // Of the flags that F_SETFL changes, only O_NONBLOCK was asked for: clearing them all
  // clears it without reading them first.
  if (fd) ::fcntl(fd->get(), F_SETFL, 0);
  return fd;
}

ssize_t read_once(int fd, void* buffer, std::size_t size) {
  while (true) {
    const ssize_t n = ::read(fd, buffer, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

ssize_t read_fully(int fd, void* buffer, std::size_t size) {
  auto* bytes = static_cast<unsigned char*>(buffer);
  std::size_t total = 0;
  while (total < size) {
    const ssize_t n = read_once(fd, bytes + total, size - total);
    if (n < 0) return -1;
    if (n == 0) break;
    total += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(total);
}

ssize_t pread_fully(int fd, void* buffer, std::size_t size, std::uint64_t offset) {
  auto* bytes = static_cast<unsigned char*>(buffer);
  std::size_t total = 0;
  while (total < size) {
    const ssize_t n = ::pread(fd, bytes + total, size - total, static_cast<off_t>(offset + total));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    total += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(total);
}

bool write_fully(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string hex_text(std::span<const unsigned char> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(bytes.size() * 2, '0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    text[2 * i] = kDigits[bytes[i] >> 4];
    text[2 * i + 1] = kDigits[bytes[i] & 0x0f];
  }
  return text;
}

std::uint64_t unix_seconds(const struct timespec& time) {
  return time.tv_sec < 0 ? 0 : static_cast<std::uint64_t>(time.tv_sec);
}

}  // namespace zt::files
