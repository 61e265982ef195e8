// The checksum tool: MD5, SHA-1, SHA-256 and SHA-512 of one file in a single read. Each block
// goes to the four digests at once while the next block is read.

#include <openssl/evp.h>
#include <sys/stat.h>
#include <tbb/parallel_invoke.h>

#include <array>
#include <memory>
#include <vector>

#include "engines/security_engine.h"
#include "files/file_reading.h"
#include "operations/elapsed.h"
#include "zt_bridge/core_records.h"

namespace zt::security {
namespace {

constexpr std::size_t kBlockSize = 4 * 1024 * 1024;

struct DigestContextDeleter {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextDeleter>;

class FourDigests {
 public:
  bool start() {
    const std::array<const EVP_MD*, 4> kinds = {EVP_md5(), EVP_sha1(), EVP_sha256(),
                                                EVP_sha512()};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      contexts_[i].reset(EVP_MD_CTX_new());
      if (!contexts_[i] || EVP_DigestInit_ex(contexts_[i].get(), kinds[i], nullptr) != 1) {
        return false;
      }
    }
    return true;
  }

  // Feeds one block to the four digests; `alongside` runs in parallel with them.
  template <class Work>
  void update(const unsigned char* data, std::size_t size, Work&& alongside) {
    auto feed = [&](std::size_t i) { EVP_DigestUpdate(contexts_[i].get(), data, size); };
    tbb::parallel_invoke([&] { feed(0); }, [&] { feed(1); }, [&] { feed(2); }, [&] { feed(3); },
                         alongside);
  }

  std::optional<std::array<std::string, 4>> finish() {
    std::array<std::string, 4> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
      unsigned int length = 0;
      if (EVP_DigestFinal_ex(contexts_[i].get(), digest.data(), &length) != 1) return std::nullopt;
      texts[i] = files::hex_text(std::span(digest.data(), length));
    }
    return texts;
  }

 private:
  std::array<DigestContext, 4> contexts_;
};

}  // namespace

bridge::ChecksumResultData compute_checksums(const std::string& path) {
  const ops::ElapsedTimer timer;
  auto fd = files::open_regular_file(path);
  if (!fd) return {};
  struct stat status {};
  const std::uint64_t size =
      ::fstat(fd->get(), &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
  FourDigests digests;
  if (!digests.start()) return {};
  std::array<std::vector<unsigned char>, 2> buffers{std::vector<unsigned char>(kBlockSize),
                                                    std::vector<unsigned char>(kBlockSize)};
  ssize_t filled = files::read_fully(fd->get(), buffers[0].data(), kBlockSize);
  for (std::size_t current = 0; filled > 0; current ^= 1) {
    ssize_t next = 0;
    auto& nextBuffer = buffers[current ^ 1];
    digests.update(buffers[current].data(), static_cast<std::size_t>(filled),
                   [&] { next = files::read_fully(fd->get(), nextBuffer.data(), kBlockSize); });
    filled = next;
  }
  if (filled < 0) return {};
  const std::uint64_t duration = timer.millis();
  auto texts = digests.finish();
  if (!texts) return {};
  return bridge::ChecksumResultData{(*texts)[0], (*texts)[1], (*texts)[2], (*texts)[3], size,
                                    duration};
}

}  // namespace zt::security
