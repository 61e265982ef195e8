// libFuzzer entry for the encrypted file format's reading: the header and the records come
// from a file that anyone may hand the user. The first byte picks the input's form: a file as
// it is, or a version 2 file sealed here with valid tags, so that the reading of records
// past the first tag (their sizes, the final mark, a cut or grown file) is reached too. The
// key is derived cheaply here: the format, not the key derivation, is under test.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engines/security_engine.h"
#include "support/fuzz_input.h"
#include "tools/encrypted_format.h"
#include "tools/file_cipher.h"
#include "zt_bridge/core_records.h"

namespace {

namespace format = zt::tools::format;

std::optional<zt::coded_text::CodedFailure> fixed_key(std::string_view,
                                                      std::span<const unsigned char>,
                                                      zt::tools::FileKey& key) {
  std::fill(key.data(), key.data() + format::kKeySize, static_cast<unsigned char>(0x5a));
  return std::nullopt;
}

// A version 2 file of the rest of the input: two bytes of chunk size (1 to 256), a byte of
// changes (bit 0 moves the final mark off the last record, bit 1 onto the first, bits 2-7
// cut that many bytes off the end), then the plaintext.
std::string sealed_file(zt::fuzz::FuzzInput& input) {
  const std::size_t chunk = input.take_choice(256) + 1;
  const std::size_t changes = input.take_choice(256);
  const std::string_view plain = input.text();
  std::string file(format::kMagicV2);
  file.append(format::kSaltSize, '\x11');
  const std::string prefix(format::kNoncePrefixSize, '\x22');
  file += prefix;
  for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>(chunk >> shift);
  zt::tools::FileKey key;
  fixed_key({}, {}, key);
  zt::tools::GcmCipher cipher;
  if (cipher.init(key)) return file;
  const std::size_t records = plain.empty() ? 1 : (plain.size() + chunk - 1) / chunk;
  std::string sealed;
  for (std::size_t index = 0; index < records; ++index) {
    const std::string_view part = plain.substr(std::min(plain.size(), index * chunk), chunk);
    bool final = index + 1 == records;
    if ((changes & 1) != 0 && final) final = false;
    if ((changes & 2) != 0 && index == 0) final = true;
    sealed.resize(part.size() + format::kTagSize);
    const auto number = static_cast<std::uint32_t>(index);
    const auto aad = format::record_aad(number, final);
    if (!cipher.seal(
            format::record_nonce(reinterpret_cast<const unsigned char*>(prefix.data()), number),
            aad, reinterpret_cast<const unsigned char*>(part.data()), part.size(),
            reinterpret_cast<unsigned char*>(sealed.data()))) {
      return file;
    }
    file += sealed;
  }
  file.resize(file.size() - std::min(file.size(), changes >> 2));
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const zt::fuzz::ScratchFolder scratch;
  zt::fuzz::FuzzInput input(data, size);
  scratch.clear();
  const std::string file =
      input.take_choice(2) == 0 ? std::string(input.text()) : sealed_file(input);
  const auto in = scratch.write("in.zenc", file);
  static_cast<void>(
      zt::tools::decrypt_file(in.string(), (scratch.root() / "out").string(), "x", fixed_key));
  return 0;
}
