#include "files/random_stream.h"

#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace zt::files {
namespace {

constexpr std::size_t kRekeyAfter = std::size_t{1} << 30;  // 1 GiB of output
constexpr std::size_t kStep = 1 << 16;

class CounterStream {
 public:
  bool fill(unsigned char* out, std::size_t size) {
    while (size > 0) {
      if ((!context_ || produced_ >= kRekeyAfter) && !rekey()) return false;
      const std::size_t step = std::min({size, kStep, kRekeyAfter - produced_});
      std::memset(out, 0, step);
      int length = 0;
      if (EVP_EncryptUpdate(context_.get(), out, &length, out, static_cast<int>(step)) != 1) {
        context_.reset();
        return false;
      }
      out += step;
      size -= step;
      produced_ += step;
    }
    return true;
  }

 private:
  bool rekey() {
    std::array<unsigned char, 48> seed{};  // key and initial counter
    if (::getentropy(seed.data(), seed.size()) != 0) return false;
    context_.reset(EVP_CIPHER_CTX_new());
    const bool ok = context_ && EVP_EncryptInit_ex(context_.get(), EVP_aes_256_ctr(), nullptr,
                                                   seed.data(), seed.data() + 32) == 1;
    OPENSSL_cleanse(seed.data(), seed.size());
    if (!ok) context_.reset();
    produced_ = 0;
    return ok;
  }

  struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
  };
  std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context_;
  std::size_t produced_ = 0;
};

}  // namespace

bool fill_random(unsigned char* buffer, std::size_t size) {
  thread_local CounterStream stream;
  return stream.fill(buffer, size);
}

}  // namespace zt::files
