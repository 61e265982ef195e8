#pragma once

// The two SHA-256 digests of the file tools, as 64 lowercase hexadecimal digits.

#include <optional>
#include <string>

namespace zt::files {

// The digest of the whole content, read in 65,536-byte blocks. Nothing when the path is not
// a readable regular file or a read fails.
std::optional<std::string> hash_file_sha256(const std::string& path);

// The digest of what one read of at most 4,096 bytes returns (the file's first 4,096 bytes,
// or all of a shorter file). Nothing when the path is not a readable regular file.
std::optional<std::string> hash_file_head_sha256(const std::string& path);

}  // namespace zt::files
