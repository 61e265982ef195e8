#include "tools/file_cipher.h"

#include <argon2.h>
#include <openssl/err.h>

#include <climits>

#include "tools/argon2id.h"

namespace zt::tools {
namespace {

constexpr std::uint32_t kArgonPasses = 3;
constexpr std::uint32_t kArgonMemoryKiB = 131'072;
constexpr std::uint32_t kArgonLanes = 1;

// libargon2's portable build takes several times as long as a block compression in vector
// instructions; it stays for processors without them and to name a failure.
bool derive_with_vector_fill(std::string_view password, std::span<const unsigned char> salt,
                             FileKey& key) {
  static const std::vector<argon2::BlockFill> fills = argon2::available_block_fills();
  if (fills.empty()) return false;
  argon2::Argon2idInput input;
  input.password = {reinterpret_cast<const unsigned char*>(password.data()), password.size()};
  input.salt = salt;
  input.passes = kArgonPasses;
  input.memoryKiB = kArgonMemoryKiB;
  input.lanes = kArgonLanes;
  return argon2::argon2id(input, fills.front(), {key.data(), format::kKeySize});
}

}  // namespace

std::optional<coded_text::CodedFailure> derive_file_key(std::string_view password,
                                                        std::span<const unsigned char> salt,
                                                        FileKey& key) {
  if (derive_with_vector_fill(password, salt, key)) return std::nullopt;
  const int rc =
      argon2id_hash_raw(kArgonPasses, kArgonMemoryKiB, kArgonLanes, password.data(),
                        password.size(), salt.data(), salt.size(), key.data(), format::kKeySize);
  if (rc != ARGON2_OK) {
    OPENSSL_cleanse(key.data(), format::kKeySize);
    return coded_text::internal_error_text("Key derivation failed", argon2_error_message(rc));
  }
  return std::nullopt;
}

void wipe_text(std::string& text) {
  text.resize(text.capacity());
  OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

std::string cipher_error_text() {
  const unsigned long code = ERR_get_error();
  if (code == 0) return "cipher operation failed";
  char buffer[256];
  ERR_error_string_n(code, buffer, sizeof buffer);
  return buffer;
}

std::optional<std::string> GcmCipher::init(const FileKey& key) {
  encrypt_.reset(EVP_CIPHER_CTX_new());
  decrypt_.reset(EVP_CIPHER_CTX_new());
  if (!encrypt_ || !decrypt_ ||
      EVP_EncryptInit_ex(encrypt_.get(), EVP_aes_256_gcm(), nullptr, key.data(), nullptr) != 1 ||
      EVP_DecryptInit_ex(decrypt_.get(), EVP_aes_256_gcm(), nullptr, key.data(), nullptr) != 1) {
    return cipher_error_text();
  }
  return std::nullopt;
}

bool GcmCipher::seal(const format::Nonce& nonce, std::span<const unsigned char> aad,
                     const unsigned char* plain, std::size_t size, unsigned char* out) {
  EVP_CIPHER_CTX* context = encrypt_.get();
  int length = 0;
  if (size > INT_MAX || EVP_EncryptInit_ex(context, nullptr, nullptr, nullptr, nonce.data()) != 1 ||
      EVP_EncryptUpdate(context, nullptr, &length, aad.data(), static_cast<int>(aad.size())) != 1) {
    return false;
  }
  if (size > 0 && EVP_EncryptUpdate(context, out, &length, plain, static_cast<int>(size)) != 1) {
    return false;
  }
  return EVP_EncryptFinal_ex(context, out + size, &length) == 1 &&
         EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, format::kTagSize, out + size) == 1;
}

bool GcmCipher::open(std::span<const unsigned char> nonce, std::span<const unsigned char> aad,
                     const unsigned char* sealed, std::size_t size, unsigned char* out) {
  EVP_CIPHER_CTX* context = decrypt_.get();
  int length = 0;
  if (size > INT_MAX ||
      EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()),
                          nullptr) != 1 ||
      EVP_DecryptInit_ex(context, nullptr, nullptr, nullptr, nonce.data()) != 1) {
    return false;
  }
  if (!aad.empty() &&
      EVP_DecryptUpdate(context, nullptr, &length, aad.data(), static_cast<int>(aad.size())) != 1) {
    return false;
  }
  if (size > 0 && EVP_DecryptUpdate(context, out, &length, sealed, static_cast<int>(size)) != 1) {
    return false;
  }
  std::array<unsigned char, format::kTagSize> tag{};
  std::copy(sealed + size, sealed + size + format::kTagSize, tag.begin());
  if (EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, format::kTagSize, tag.data()) != 1) {
    return false;
  }
  return EVP_DecryptFinal_ex(context, out + size, &length) == 1;
}

}  // namespace zt::tools
