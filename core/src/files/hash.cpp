#include "files/hash.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

#include "files/file_reading.h"

namespace zt::files {
namespace {

constexpr std::size_t kBlockSize = 65536;
constexpr std::size_t kHeadSize = 4096;

struct DigestContextDeleter {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextDeleter>;

std::optional<std::string> sha256_of_reads(int fd, std::size_t blockSize, bool oneRead) {
  DigestContext context(EVP_MD_CTX_new());
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
    return std::nullopt;
  }
  const auto buffer = std::make_unique_for_overwrite<unsigned char[]>(blockSize);
  while (true) {
    const ssize_t n = read_once(fd, buffer.get(), blockSize);
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    EVP_DigestUpdate(context.get(), buffer.get(), static_cast<std::size_t>(n));
    if (oneRead) break;
  }
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1) return std::nullopt;
  return hex_text(std::span(digest.data(), length));
}

std::optional<std::string> hash_file(const std::string& path, std::size_t blockSize, bool oneRead) {
  auto fd = open_regular_file(path);
  if (!fd) return std::nullopt;
  return sha256_of_reads(fd->get(), blockSize, oneRead);
}

}  // namespace

std::optional<std::string> hash_file_sha256(const std::string& path) {
  return hash_file(path, kBlockSize, false);
}

std::optional<std::string> hash_file_head_sha256(const std::string& path) {
  return hash_file(path, kHeadSize, true);
}

}  // namespace zt::files
