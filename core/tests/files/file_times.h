#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace zt::testing {

inline constexpr std::uint64_t kMiB = 1'048'576;

// Sets a file's access and modification times (seconds since 1970), without following links.
inline void set_times(const std::filesystem::path& path, std::int64_t accessed,
                      std::int64_t modified) {
  const struct timespec times[2] = {{accessed, 0}, {modified, 0}};
  ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// A file of `size` bytes of a repeating pattern, its last byte replaced by `last`.
inline void write_sized(const std::filesystem::path& path, std::size_t size, char last = 'z') {
  std::filesystem::create_directories(path.parent_path());
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 26);
  if (size > 0) bytes[size - 1] = last;
  std::ofstream(path, std::ios::binary) << bytes;
}

// A sparse file of `size` zero bytes, cheap to make at any size.
inline void write_sparse(const std::filesystem::path& path, std::uintmax_t size) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).flush();
  std::filesystem::resize_file(path, size);
}

}  // namespace zt::testing
