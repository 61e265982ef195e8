// The file encryptor: writes the encrypted file format version 2 and reads versions 1 and 2.
// Output reaches the target only through the final move of a temporary file, which never
// replaces anything there but the input itself (a file encrypted or decrypted in place).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

#include "engines/security_engine.h"
#include "files/file_reading.h"
#include "operations/elapsed.h"
#include "tools/encrypted_format.h"
#include "tools/file_cipher.h"
#include "tools/record_pipeline.h"
#include "tools/temporary_output.h"
#include "zt_bridge/core_records.h"

namespace zt::tools {
namespace {

using coded_text::CodedFailure;
using Failure = std::optional<CodedFailure>;

constexpr std::string_view kChangedWhileRead = "the file changed size while it was read";
constexpr std::string_view kPlainReadContext = "Failed to read input file";
constexpr std::string_view kSealedReadContext = "Failed to read input";
constexpr mode_t kEncryptedMode = 0666;
constexpr mode_t kDecryptedMode = 0600;
// Record numbers are 32 bits in the nonce: the record after this one would repeat a nonce.
constexpr std::uint64_t kLastRecordNumber = 0xFFFF'FFFF;

CodedFailure read_failure(std::string_view context, int error) {
  return coded_text::cannot_read_text(context, coded_text::os_error(error));
}

CodedFailure changed_while_read(std::string_view context) {
  std::string message(context);
  message.append(": ").append(kChangedWhileRead);
  return CodedFailure{"cannotRead", {std::string(kChangedWhileRead)}, std::move(message)};
}

CodedFailure small_file() {
  return coded_text::coded_text_new("damaged", {},
                                    "File is too small to be a valid encrypted file.");
}

// Wipes the password however the operation ends.
class PasswordGuard {
 public:
  explicit PasswordGuard(std::string& password) : password_(password) {}
  ~PasswordGuard() { wipe_text(password_); }
  PasswordGuard(const PasswordGuard&) = delete;
  PasswordGuard& operator=(const PasswordGuard&) = delete;

 private:
  std::string& password_;
};

// Reads one header field; the end of the file makes the file damaged.
Failure read_field(int fd, unsigned char* out, std::size_t size, std::string_view context) {
  const ssize_t n = files::read_fully(fd, out, size);
  if (n < 0) return read_failure(context, errno);
  if (static_cast<std::size_t>(n) < size) {
    return coded_text::coded_text_new("damaged", {},
                                      std::string(context) + ": failed to fill whole buffer");
  }
  return std::nullopt;
}

// After the last expected byte the input must be at its end: a file that grew is refused.
Failure expect_end(int fd, std::string_view context) {
  unsigned char extra = 0;
  const ssize_t n = files::read_once(fd, &extra, 1);
  if (n < 0) return read_failure(context, errno);
  if (n > 0) return changed_while_read(context);
  return std::nullopt;
}

struct OpenedInput {
  helpers::UniqueFd fd;
  std::uint64_t size = 0;
  // What the output may replace: only the input, when the output path names it.
  Replacing replacing = Replacing::nothing();
};

// Status, kind and size limit of the input, then the open descriptor.
helpers::Result<OpenedInput, CodedFailure> open_input(const std::string& input,
                                                      Failure (*sizeCheck)(std::uint64_t)) {
  struct stat status {};
  if (::stat(input.c_str(), &status) != 0) {
    return read_failure("Failed to stat input file", errno);
  }
  if (!S_ISREG(status.st_mode)) {
    return coded_text::coded_text_new("notAFile", {}, "Input is not a regular file.");
  }
  const auto size = static_cast<std::uint64_t>(status.st_size);
  if (auto failure = sizeCheck(size)) return std::move(*failure);
  auto fd = files::open_regular_file(input);
  if (!fd) return read_failure("Failed to open input file", fd.error());
  ::posix_fadvise(fd->get(), 0, 0, POSIX_FADV_SEQUENTIAL);
  struct stat opened {};
  if (::fstat(fd->get(), &opened) != 0) return read_failure("Failed to stat input file", errno);
  return OpenedInput{std::move(fd).value(), size, Replacing::only(opened)};
}

Failure encryption_size_check(std::uint64_t size) {
  // The encrypted file must stay within what decryption accepts.
  if (size > format::kMaxFileSize || format::encrypted_size(size) > format::kMaxFileSize) {
    return coded_text::too_large_text(
        size, format::kMaxFileSize,
        "File too large (" + std::to_string(size) + " bytes). Maximum supported size is 64 GB.");
  }
  return std::nullopt;
}

Failure decryption_size_check(std::uint64_t size) {
  if (size > format::kMaxFileSize) {
    return coded_text::too_large_text(size, format::kMaxFileSize,
                                      "Encrypted file is larger than the supported maximum.");
  }
  return std::nullopt;
}

Failure draw_random(unsigned char* out, std::size_t size) {
  if (::getentropy(out, size) != 0) {
    return coded_text::internal_error_text("Failed to draw random bytes",
                                           coded_text::error_text(coded_text::os_error(errno)));
  }
  return std::nullopt;
}

Failure prepare_cipher(std::string& password, std::span<const unsigned char> salt,
                       GcmCipher& cipher, KeyDerivation derive = derive_file_key) {
  FileKey key;
  auto failure = derive(password, salt, key);
  wipe_text(password);
  if (failure) return failure;
  if (auto error = cipher.init(key)) {
    return coded_text::internal_error_text("Cipher init failed", *error);
  }
  return std::nullopt;
}

template <class Data>
Data result(const std::string& output, std::uint64_t inputSize, std::uint64_t resultSize,
            const operations::ElapsedTimer& timer) {
  return Data{output, inputSize, resultSize, timer.millis()};
}

std::array<unsigned char, format::kHeaderSize> version2_header(
    const std::array<unsigned char, format::kSaltSize>& salt,
    const std::array<unsigned char, format::kNoncePrefixSize>& prefix) {
  std::array<unsigned char, format::kHeaderSize> header{};
  auto* out = std::copy(format::kMagicV2.begin(), format::kMagicV2.end(), header.data());
  out = std::copy(salt.begin(), salt.end(), out);
  out = std::copy(prefix.begin(), prefix.end(), out);
  for (int shift = 0; shift < 32; shift += 8) {
    *out++ = static_cast<unsigned char>(format::kChunkSize >> shift);
  }
  return header;
}

class Encryption {
 public:
  Encryption(int input, std::uint64_t size, GcmCipher& cipher, const unsigned char* prefix)
      : input_(input), remaining_(size), size_(size), cipher_(cipher), prefix_(prefix) {}

  // Seals the records into the output; the bytes written.
  helpers::Result<std::uint64_t, CodedFailure> run(TemporaryOutput& output) {
    const RecordStages stages{[this](Record& record) { return read(record); },
                              [this](Record& record) { return seal(record); },
                              [this, &output](Record& record) { return write(record, output); }};
    if (auto failure = run_record_pipeline(format::kChunkSize + format::kTagSize, stages)) {
      return std::move(*failure);
    }
    return written_;
  }

 private:
  Failure read(Record& record) {
    const std::size_t want = remaining_ < format::kChunkSize ? remaining_ : format::kChunkSize;
    const ssize_t got = files::read_fully(input_, record.data, want);
    if (got < 0) return read_failure(kPlainReadContext, errno);
    if (static_cast<std::size_t>(got) < want) return changed_while_read(kPlainReadContext);
    record.size = want;
    record.final = want >= remaining_;
    remaining_ -= want;
    if (record.final) return expect_end(input_, kPlainReadContext);
    return std::nullopt;
  }

  Failure seal(Record& record) {
    const auto index = static_cast<std::uint32_t>(record.number);
    if (!cipher_.seal(format::record_nonce(prefix_, index), format::record_aad(index, record.final),
                      record.data, record.size, record.data)) {
      return coded_text::internal_error_text("Encryption failed", cipher_error_text());
    }
    record.size += format::kTagSize;
    return std::nullopt;
  }

  Failure write(Record& record, TemporaryOutput& output) {
    if (!output.write(record.data, record.size)) {
      return coded_text::cannot_write_text("Failed to write output", coded_text::os_error(errno));
    }
    if (record.number == kLastRecordNumber) {
      return coded_text::too_large_text(size_, format::kMaxFileSize,
                                        "Too many chunks (file size exceeds 4 GiB chunks)");
    }
    written_ += record.size;
    return std::nullopt;
  }

  int input_;
  std::uint64_t remaining_;
  std::uint64_t size_;
  GcmCipher& cipher_;
  const unsigned char* prefix_;
  std::uint64_t written_ = format::kHeaderSize;
};

using DecryptResult = std::variant<bridge::DecryptResultData, CodedFailure>;

DecryptResult decrypt_v1(const OpenedInput& opened, const std::string& output,
                         std::string& password, const operations::ElapsedTimer& timer,
                         KeyDerivation derive) {
  const int input = opened.fd.get();
  const std::uint64_t size = opened.size;
  if (size > format::kMaxV1FileSize) {
    return coded_text::too_large_text(size, format::kMaxV1FileSize,
                                      "V1 encrypted file exceeds 2 GiB limit.");
  }
  if (size < format::kHeaderSize) return small_file();
  std::array<unsigned char, format::kSaltSize> salt{};
  std::array<unsigned char, format::kNonceSize> nonce{};
  if (auto failure = read_field(input, salt.data(), salt.size(), "Failed to read salt")) {
    return std::move(*failure);
  }
  if (auto failure = read_field(input, nonce.data(), nonce.size(), "Failed to read nonce")) {
    return std::move(*failure);
  }
  constexpr std::string_view kContext = "Failed to read ciphertext";
  std::vector<unsigned char> sealed(size - format::kHeaderSize);
  const ssize_t got = files::read_fully(input, sealed.data(), sealed.size());
  if (got < 0) return read_failure(kContext, errno);
  if (static_cast<std::size_t>(got) < sealed.size()) return changed_while_read(kContext);
  if (auto failure = expect_end(input, kContext)) return std::move(*failure);
  GcmCipher cipher;
  if (auto failure = prepare_cipher(password, salt, cipher, derive)) return std::move(*failure);
  const auto wrongPassword = coded_text::coded_text_new(
      "wrongPassword", {}, "Decryption failed. Incorrect password or corrupted file.");
  if (sealed.size() < format::kTagSize) return wrongPassword;
  const std::size_t plainSize = sealed.size() - format::kTagSize;
  std::vector<unsigned char> plain(plainSize);
  if (!cipher.open(nonce, {}, sealed.data(), plainSize, plain.data())) return wrongPassword;
  auto temporary = create_temporary_output(output, kDecryptedMode);
  if (!temporary) return temporary.error();
  if (!temporary->write(plain.data(), plain.size())) {
    return coded_text::cannot_write_text("Failed to write output file",
                                         coded_text::os_error(errno));
  }
  if (auto failure = temporary->commit(opened.replacing)) return std::move(*failure);
  return result<bridge::DecryptResultData>(output, size, plainSize, timer);
}

class Decryption {
 public:
  Decryption(int input, std::uint64_t sealedSize, std::uint32_t chunkSize, GcmCipher& cipher,
             const unsigned char* prefix)
      : input_(input),
        remaining_(sealedSize),
        recordSize_(std::size_t{chunkSize} + format::kTagSize),
        cipher_(cipher),
        prefix_(prefix) {}

  // Opens the records into the output; the plaintext bytes written.
  helpers::Result<std::uint64_t, CodedFailure> run(TemporaryOutput& output) {
    const RecordStages stages{[this](Record& record) { return read(record); },
                              [this](Record& record) { return open(record); },
                              [this, &output](Record& record) { return write(record, output); }};
    if (auto failure = run_record_pipeline(recordSize_, stages)) return std::move(*failure);
    return total_;
  }

 private:
  Failure read(Record& record) {
    if (remaining_ < format::kTagSize) {
      return coded_text::coded_text_new("damaged", {},
                                        "Truncated final chunk (smaller than AEAD tag).");
    }
    const std::size_t n = remaining_ < recordSize_ ? remaining_ : recordSize_;
    const ssize_t got = files::read_fully(input_, record.data, n);
    if (got < 0) return read_failure(kSealedReadContext, errno);
    if (static_cast<std::size_t>(got) < n) return changed_while_read(kSealedReadContext);
    remaining_ -= n;
    record.size = n;
    record.final = remaining_ == 0;
    return std::nullopt;
  }

  Failure open(Record& record) {
    const auto index = static_cast<std::uint32_t>(record.number);
    const std::size_t plainSize = record.size - format::kTagSize;
    if (!cipher_.open(format::record_nonce(prefix_, index), format::record_aad(index, record.final),
                      record.data, plainSize, record.data)) {
      return coded_text::coded_text_new(
          "wrongPassword", {},
          "Decryption failed. Incorrect password, corrupted file, or truncated stream.");
    }
    record.size = plainSize;
    return std::nullopt;
  }

  Failure write(Record& record, TemporaryOutput& output) {
    if (!output.write(record.data, record.size)) {
      return coded_text::cannot_write_text("Failed to write output", coded_text::os_error(errno));
    }
    if (record.number == kLastRecordNumber) {
      return coded_text::coded_text_new("damaged", {}, "Too many chunks");
    }
    total_ += record.size;
    return std::nullopt;
  }

  int input_;
  std::uint64_t remaining_;
  std::size_t recordSize_;
  GcmCipher& cipher_;
  const unsigned char* prefix_;
  std::uint64_t total_ = 0;
};

DecryptResult decrypt_v2(const OpenedInput& opened, const std::string& output,
                         std::string& password, const operations::ElapsedTimer& timer,
                         KeyDerivation derive) {
  const int input = opened.fd.get();
  const std::uint64_t size = opened.size;
  std::array<unsigned char, format::kSaltSize> salt{};
  std::array<unsigned char, format::kNoncePrefixSize> prefix{};
  std::array<unsigned char, 4> chunkField{};
  if (auto failure = read_field(input, salt.data(), salt.size(), "Failed to read salt")) {
    return std::move(*failure);
  }
  if (auto failure =
          read_field(input, prefix.data(), prefix.size(), "Failed to read nonce prefix")) {
    return std::move(*failure);
  }
  if (auto failure =
          read_field(input, chunkField.data(), chunkField.size(), "Failed to read chunk size")) {
    return std::move(*failure);
  }
  const std::uint32_t chunkSize = chunkField[0] | (chunkField[1] << 8) | (chunkField[2] << 16) |
                                  (static_cast<std::uint32_t>(chunkField[3]) << 24);
  if (chunkSize == 0 || chunkSize > format::kMaxChunkSize) {
    return coded_text::coded_text_new("damaged", {}, "Invalid chunk size in header.");
  }
  if (size < format::kHeaderSize) return changed_while_read(kSealedReadContext);
  GcmCipher cipher;
  if (auto failure = prepare_cipher(password, salt, cipher, derive)) return std::move(*failure);
  auto temporary = create_temporary_output(output, kDecryptedMode);
  if (!temporary) return temporary.error();
  auto total = Decryption(input, size - format::kHeaderSize, chunkSize, cipher, prefix.data())
                   .run(temporary.value());
  if (!total) return total.error();
  if (auto failure = expect_end(input, kSealedReadContext)) return std::move(*failure);
  if (auto failure = temporary->commit(opened.replacing)) return std::move(*failure);
  return result<bridge::DecryptResultData>(output, size, total.value(), timer);
}

}  // namespace

EncryptOutcome encrypt_file(const std::string& input, const std::string& output,
                            std::string password) {
  PasswordGuard guard(password);
  const operations::ElapsedTimer timer;
  auto opened = open_input(input, encryption_size_check);
  if (!opened) return opened.error();
  std::array<unsigned char, format::kSaltSize> salt{};
  std::array<unsigned char, format::kNoncePrefixSize> prefix{};
  if (auto failure = draw_random(salt.data(), salt.size())) return std::move(*failure);
  if (auto failure = draw_random(prefix.data(), prefix.size())) return std::move(*failure);
  GcmCipher cipher;
  if (auto failure = prepare_cipher(password, salt, cipher)) return std::move(*failure);
  auto temporary = create_temporary_output(output, kEncryptedMode);
  if (!temporary) return temporary.error();
  const auto header = version2_header(salt, prefix);
  if (!temporary->write(header.data(), header.size())) {
    return coded_text::cannot_write_text("Failed to write header", coded_text::os_error(errno));
  }
  auto written =
      Encryption(opened->fd.get(), opened->size, cipher, prefix.data()).run(temporary.value());
  if (!written) return written.error();
  if (auto failure = temporary->commit(opened->replacing)) return std::move(*failure);
  return result<bridge::EncryptResultData>(output, opened->size, written.value(), timer);
}

DecryptOutcome decrypt_file(const std::string& input, const std::string& output,
                            std::string password) {
  return decrypt_file(input, output, std::move(password), derive_file_key);
}

DecryptOutcome decrypt_file(const std::string& input, const std::string& output,
                            std::string password, KeyDerivation derive) {
  PasswordGuard guard(password);
  const operations::ElapsedTimer timer;
  auto opened = open_input(input, decryption_size_check);
  if (!opened) return opened.error();
  std::array<char, format::kMagicSize> magic{};
  if (files::read_fully(opened->fd.get(), magic.data(), magic.size()) !=
      static_cast<ssize_t>(magic.size())) {
    return small_file();
  }
  const std::string_view read(magic.data(), magic.size());
  if (read == format::kMagicV1) {
    return decrypt_v1(opened.value(), output, password, timer, derive);
  }
  if (read == format::kMagicV2) {
    return decrypt_v2(opened.value(), output, password, timer, derive);
  }
  return coded_text::coded_text_new(
      "notEncryptedByTarvo", {},
      "Invalid file format. This file was not encrypted by Zelmor Tarvo.");
}

}  // namespace zt::tools
