#pragma once

// The key and cipher of the encrypted file format: Argon2id (128 MiB, 3 passes, 1 lane) from
// the password and the file's salt, and AES-256-GCM records.

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "coded_text/coded_failure.h"
#include "helpers/result.h"
#include "tools/encrypted_format.h"

namespace zt::tools {

// A 32-byte key, overwritten with zeros when it goes out of use.
class FileKey {
 public:
  FileKey() = default;
  ~FileKey() { OPENSSL_cleanse(bytes_.data(), bytes_.size()); }
  FileKey(const FileKey&) = delete;
  FileKey& operator=(const FileKey&) = delete;
  unsigned char* data() { return bytes_.data(); }
  const unsigned char* data() const { return bytes_.data(); }

 private:
  std::array<unsigned char, format::kKeySize> bytes_{};
};

// Derives the key into `key`; an "internal" failure with the context "Key derivation failed".
std::optional<coded_text::CodedFailure> derive_file_key(std::string_view password,
                                                        std::span<const unsigned char> salt,
                                                        FileKey& key);

// Overwrites the whole buffer of a text (a password) with zeros and empties it.
void wipe_text(std::string& text);

// The text of the last OpenSSL error, or a general one.
std::string cipher_error_text();

class GcmCipher {
 public:
  // Sets the key up; the cipher's error text on failure.
  std::optional<std::string> init(const FileKey& key);

  // Seals `size` bytes of `plain` into `out` (size bytes) followed by the tag.
  bool seal(const format::Nonce& nonce, std::span<const unsigned char> aad,
            const unsigned char* plain, std::size_t size, unsigned char* out);
  // Opens `size` bytes of ciphertext followed by their tag into `out`; false when the tag
  // does not authenticate.
  bool open(std::span<const unsigned char> nonce, std::span<const unsigned char> aad,
            const unsigned char* sealed, std::size_t size, unsigned char* out);

 private:
  struct Deleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
  };
  std::unique_ptr<EVP_CIPHER_CTX, Deleter> encrypt_;
  std::unique_ptr<EVP_CIPHER_CTX, Deleter> decrypt_;
};

}  // namespace zt::tools
