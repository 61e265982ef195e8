#pragma once

// The two SHA-256 digests of the file tools, as 64 lowercase hexadecimal digits.

#include <openssl/types.h>

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace zt::files {

// The digest of the whole content, read in 65,536-byte blocks. Nothing when the path is not
// a readable regular file or a read fails.
std::optional<std::string> hash_file_sha256(const std::string& path);

// The same digest read in larger blocks, for callers that may give it up half-way: nothing as
// soon as `stop` turns true.
std::optional<std::string> hash_file_sha256_unless(const std::string& path,
                                                   const std::atomic<bool>& stop);

// The bytes of a file's head: the part read first to tell files apart cheaply.
inline constexpr std::size_t kHeadSize = 4096;

// The digest of what one read of at most kHeadSize bytes returns (the file's head, or all of a
// shorter file). Nothing when the path is not a readable regular file.
std::optional<std::string> hash_file_head_sha256(const std::string& path);

// A SHA-256 fed piece by piece; a copy carries on from the state the original had.
class Sha256Stream {
 public:
  Sha256Stream();
  Sha256Stream(const Sha256Stream& other);
  Sha256Stream(Sha256Stream&&) noexcept = default;
  Sha256Stream& operator=(const Sha256Stream&) = delete;
  Sha256Stream& operator=(Sha256Stream&&) noexcept = default;
  ~Sha256Stream() = default;

  void add(std::span<const unsigned char> bytes);
  // The digest of everything added, as text; nothing when the library failed.
  std::optional<std::string> finish();

 private:
  struct Free {
    void operator()(EVP_MD_CTX* context) const;
  };
  std::unique_ptr<EVP_MD_CTX, Free> context_;
};

// The digest of bytes in memory, as 32 bytes and as text.
using Sha256 = std::array<unsigned char, 32>;
Sha256 sha256_of(std::span<const unsigned char> bytes);
std::string sha256_text(std::span<const unsigned char> bytes);

}  // namespace zt::files
