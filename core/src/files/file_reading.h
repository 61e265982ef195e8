#pragma once

// Reading files for the hashing tools: only regular files are read (a FIFO or a device would
// block for ever or have side effects), short reads are continued and interrupted reads
// retried.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "helpers/result.h"
#include "helpers/unique_fd.h"

namespace zt::files {

// Opens a path read-only, following links, and answers the descriptor only when it names a
// regular file; otherwise the error number (EINVAL for something that is not a regular file).
// A path longer than the system takes in one call is opened through its folder (path_at.h).
// Reads through it leave the file's access time as it was wherever the user may ask that.
helpers::Result<helpers::UniqueFd, int> open_regular_file(const std::string& path);

// The same for scans that open very many files: the descriptor stays non-blocking, which
// reads of a regular file ignore, and that saves a call per file.
helpers::Result<helpers::UniqueFd, int> open_regular_file_for_scan(const std::string& path);

// One read, retried when a signal interrupts it. -1 with errno set on failure.
ssize_t read_once(int fd, void* buffer, std::size_t size);

// Reads until `size` bytes, the end of the file or an error; the count read, or -1.
ssize_t read_fully(int fd, void* buffer, std::size_t size);

// Reads from `offset` until `size` bytes, the end of the file or an error; the count read, or
// -1.
ssize_t pread_fully(int fd, void* buffer, std::size_t size, std::uint64_t offset);

// Writes everything, continuing short writes and retrying interrupted ones; false with errno
// set on failure (ENOSPC-like EIO when a write makes no progress).
bool write_fully(int fd, const void* data, std::size_t size);

// Two lowercase hexadecimal digits per byte, most significant nibble first.
std::string hex_text(std::span<const unsigned char> bytes);

// Seconds since 1970 of a file time; 0 for a time before 1970.
std::uint64_t unix_seconds(const struct timespec& time);

}  // namespace zt::files
