#include "files/hash.h"

#include <fcntl.h>
#include <openssl/evp.h>

#include <array>
#include <memory>

#include "files/file_reading.h"

namespace zt::files {
namespace {

constexpr std::size_t kBlockSize = 65536;
constexpr std::size_t kLargeBlockSize = 1024 * 1024;

struct ReadPlan {
  std::size_t blockSize;
  bool oneRead;
  const std::atomic<bool>* stop = nullptr;
};

std::optional<std::string> sha256_of_reads(int fd, const ReadPlan& plan) {
  Sha256Stream digest;
  const auto buffer = std::make_unique_for_overwrite<unsigned char[]>(plan.blockSize);
  while (true) {
    if (plan.stop != nullptr && plan.stop->load(std::memory_order_relaxed)) return std::nullopt;
    const ssize_t n = read_once(fd, buffer.get(), plan.blockSize);
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    digest.add(std::span(buffer.get(), static_cast<std::size_t>(n)));
    if (plan.oneRead) break;
  }
  return digest.finish();
}

std::optional<std::string> hash_file(const std::string& path, const ReadPlan& plan) {
  auto fd = open_regular_file(path);
  if (!fd) return std::nullopt;
  if (!plan.oneRead) ::posix_fadvise(fd->get(), 0, 0, POSIX_FADV_SEQUENTIAL);
  return sha256_of_reads(fd->get(), plan);
}

}  // namespace

void Sha256Stream::Free::operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }

Sha256Stream::Sha256Stream() : context_(EVP_MD_CTX_new()) {
  if (context_ && EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr) != 1) context_.reset();
}

Sha256Stream::Sha256Stream(const Sha256Stream& other) : context_(EVP_MD_CTX_new()) {
  if (context_ &&
      (!other.context_ || EVP_MD_CTX_copy_ex(context_.get(), other.context_.get()) != 1)) {
    context_.reset();
  }
}

void Sha256Stream::add(std::span<const unsigned char> bytes) {
  if (context_) EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
}

std::optional<std::string> Sha256Stream::finish() {
  if (!context_) return std::nullopt;
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  const bool done = EVP_DigestFinal_ex(context_.get(), digest.data(), &length) == 1;
  context_.reset();
  if (!done) return std::nullopt;
  return hex_text(std::span(digest.data(), length));
}

std::optional<std::string> hash_file_sha256(const std::string& path) {
  return hash_file(path, {kBlockSize, false});
}

std::optional<std::string> hash_file_sha256_unless(const std::string& path,
                                                   const std::atomic<bool>& stop) {
  return hash_file(path, {kLargeBlockSize, false, &stop});
}

std::optional<std::string> hash_file_head_sha256(const std::string& path) {
  return hash_file(path, {kHeadSize, true});
}

Sha256 sha256_of(std::span<const unsigned char> bytes) {
  Sha256 digest{};
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr);
  return digest;
}

std::string sha256_text(std::span<const unsigned char> bytes) { return hex_text(sha256_of(bytes)); }

}  // namespace zt::files
