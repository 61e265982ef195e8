// The checksum tool: MD5, SHA-1, SHA-256 and SHA-512 of one file in a single read. One reader
// fills a ring of blocks and each digest runs on its own thread over the shared blocks, so
// every digest moves at its own speed and the whole takes as long as the slowest one.

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <memory>
#include <thread>
#include <vector>

#include "coded_text/coded_failure.h"
#include "engines/security_engine.h"
#include "files/file_reading.h"
#include "operations/elapsed.h"
#include "zt_bridge/core_records.h"

namespace zt::tools {
namespace {

constexpr std::size_t kBlockSize = 1024 * 1024;
constexpr std::size_t kSlots = 16;  // lets a digest that lost its core fall 16 MiB behind
constexpr std::size_t kDigests = 4;

struct DigestContextDeleter {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextDeleter>;

// Blocks read once and consumed by every digest. The reader waits for a slot until all
// digests are done with the block it held; a digest waits for the next block.
class BlockRing {
 public:
  static constexpr std::uint64_t kEnded = std::uint64_t{1} << 62;

  unsigned char* slot(std::uint64_t block) { return blocks_[block % kSlots].get(); }
  std::size_t size(std::uint64_t block) const { return sizes_[block % kSlots]; }

  // Waits until every digest has released the slot that `block` will use.
  void await_free_slot(std::uint64_t block) {
    for (auto& done : consumed_) {
      for (auto seen = done.load(); seen + kSlots <= block; seen = done.load()) done.wait(seen);
    }
  }

  void publish(std::uint64_t block, std::size_t size) {
    sizes_[block % kSlots] = size;
    published_.store(block + 1);
    published_.notify_all();
  }

  void end(bool failed) {
    failed_.store(failed);
    published_.store(published_.load() | kEnded);
    published_.notify_all();
  }

  // Waits for `block`; false when the reading ended before it.
  bool await(std::uint64_t block) {
    while (true) {
      const auto state = published_.load();
      if ((state & ~kEnded) > block) return true;
      if (state & kEnded) return false;
      published_.wait(state);
    }
  }

  void release(std::size_t digest, std::uint64_t block) {
    consumed_[digest].store(block + 1);
    consumed_[digest].notify_all();
  }

  bool failed() const { return failed_.load(); }

 private:
  std::array<std::unique_ptr<unsigned char[]>, kSlots> blocks_ = [] {
    std::array<std::unique_ptr<unsigned char[]>, kSlots> made;
    for (auto& block : made) block = std::make_unique<unsigned char[]>(kBlockSize);
    return made;
  }();
  std::array<std::size_t, kSlots> sizes_{};
  std::atomic<std::uint64_t> published_{0};
  std::array<std::atomic<std::uint64_t>, kDigests> consumed_{};
  std::atomic<bool> failed_{false};
};

std::optional<std::string> digest_text(EVP_MD_CTX* context) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context, digest.data(), &length) != 1) return std::nullopt;
  return files::hex_text(std::span(digest.data(), length));
}

// Feeds every block of the ring to one digest until the reading ends.
void consume(BlockRing& ring, std::size_t digest, EVP_MD_CTX* context) {
  for (std::uint64_t block = 0; ring.await(block); ++block) {
    EVP_DigestUpdate(context, ring.slot(block), ring.size(block));
    ring.release(digest, block);
  }
}

// Reads the file into the ring until its end; 0, or the error number of a failed read.
int produce(BlockRing& ring, int fd) {
  for (std::uint64_t block = 0;; ++block) {
    ring.await_free_slot(block);
    const ssize_t filled = files::read_fully(fd, ring.slot(block), kBlockSize);
    if (filled < 0) return errno;
    if (filled == 0) return 0;
    ring.publish(block, static_cast<std::size_t>(filled));
  }
}

class FourDigests {
 public:
  bool start() {
    const std::array<const EVP_MD*, kDigests> kinds = {EVP_md5(), EVP_sha1(), EVP_sha256(),
                                                       EVP_sha512()};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      contexts_[i].reset(EVP_MD_CTX_new());
      if (!contexts_[i] || EVP_DigestInit_ex(contexts_[i].get(), kinds[i], nullptr) != 1) {
        return false;
      }
    }
    return true;
  }

  // Reads the file once while the four digests consume it; 0, or the error of a failed read.
  int digest(int fd) {
    BlockRing ring;
    std::vector<std::jthread> workers;
    struct EndGuard {
      BlockRing& ring;
      bool ok = false;
      ~EndGuard() { ring.end(!ok); }
    } guard{ring};
    for (std::size_t i = 0; i < kDigests; ++i) {
      workers.emplace_back([&ring, i, context = contexts_[i].get()] { consume(ring, i, context); });
    }
    const int error = produce(ring, fd);
    guard.ok = error == 0;
    return error;
  }

  std::optional<std::array<std::string, kDigests>> finish() {
    std::array<std::string, kDigests> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      auto text = digest_text(contexts_[i].get());
      if (!text) return std::nullopt;
      texts[i] = std::move(*text);
    }
    return texts;
  }

 private:
  std::array<DigestContext, kDigests> contexts_;
};

// The empty record with the reason the digests could not be computed.
bridge::ChecksumResultData checksum_failure(std::string reason) {
  bridge::ChecksumResultData failed;
  failed.failure = std::move(reason);
  return failed;
}

}  // namespace

bridge::ChecksumResultData compute_checksums(const std::string& path) {
  const operations::ElapsedTimer timer;
  auto fd = files::open_regular_file(path);
  if (!fd) {
    if (fd.error() == EINVAL) return checksum_failure("not a regular file");
    return checksum_failure(coded_text::error_text(coded_text::os_error(fd.error())));
  }
  struct stat status {};
  const std::uint64_t size =
      ::fstat(fd->get(), &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
  FourDigests digests;
  if (!digests.start()) return checksum_failure("the digests could not be started");
  ::posix_fadvise(fd->get(), 0, 0, POSIX_FADV_SEQUENTIAL);
  if (const int error = digests.digest(fd->get())) {
    return checksum_failure("reading failed: " +
                            coded_text::error_text(coded_text::os_error(error)));
  }
  const std::uint64_t duration = timer.millis();
  auto texts = digests.finish();
  if (!texts) return checksum_failure("the digests could not be finished");
  return bridge::ChecksumResultData{(*texts)[0], (*texts)[1], (*texts)[2], (*texts)[3],
                                    size,        duration,    ""};
}

}  // namespace zt::tools
