#include "tools/argon2id.h"

#include <argon2.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <array>
#include <string>
#include <vector>

#include "files/file_reading.h"
#include "tools/blake2b.h"
#include "tools/file_cipher.h"

namespace zt::tools {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes pattern(std::size_t size, unsigned seed) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(i * 131 + seed);
  return bytes;
}

std::string hex(std::span<const unsigned char> bytes) { return files::hex_text(bytes); }

// Lengths around the 128-byte block, where the last block must be held back.
TEST(Blake2b, AgreesWithOpenSslAcrossBlockBoundaries) {
  for (const std::size_t size : {0, 1, 3, 127, 128, 129, 255, 256, 257, 1024, 1100}) {
    const Bytes message = pattern(size, 7);
    std::array<unsigned char, 64> expected{};
    unsigned int length = 0;
    ASSERT_EQ(EVP_Digest(message.data(), message.size(), expected.data(), &length, EVP_blake2b512(),
                         nullptr),
              1);
    // Fed in uneven pieces as well as whole.
    std::array<unsigned char, 64> whole{};
    std::array<unsigned char, 64> pieces{};
    Blake2b a(64);
    a.update(message);
    a.finish(whole.data());
    Blake2b b(64);
    for (std::size_t at = 0; at < size; at += 50) {
      b.update(std::span(message).subspan(at, std::min<std::size_t>(50, size - at)));
    }
    b.finish(pieces.data());
    EXPECT_EQ(hex(whole), hex(expected)) << size;
    EXPECT_EQ(hex(pieces), hex(expected)) << size;
  }
}

TEST(Blake2b, ShortDigestIsItsOwnHashNotATruncation) {
  // BLAKE2b-256 of "abc" (the digest length is part of the parameter block).
  const std::string abc = "abc";
  std::array<unsigned char, 32> digest{};
  Blake2b hash(32);
  hash.update({reinterpret_cast<const unsigned char*>(abc.data()), abc.size()});
  hash.finish(digest.data());
  EXPECT_EQ(hex(digest), "bddd813c634239723171ef3fee98579b94964e3bb1cb3e427262c8c068d52319");
}

Bytes with_libargon2(const argon2::Argon2idInput& input, std::size_t outSize) {
  Bytes out(outSize);
  Bytes password(input.password.begin(), input.password.end());
  Bytes salt(input.salt.begin(), input.salt.end());
  Bytes secret(input.secret.begin(), input.secret.end());
  Bytes data(input.associatedData.begin(), input.associatedData.end());
  argon2_context context{};
  context.out = out.data();
  context.outlen = static_cast<std::uint32_t>(out.size());
  context.pwd = password.data();
  context.pwdlen = static_cast<std::uint32_t>(password.size());
  context.salt = salt.data();
  context.saltlen = static_cast<std::uint32_t>(salt.size());
  context.secret = secret.empty() ? nullptr : secret.data();
  context.secretlen = static_cast<std::uint32_t>(secret.size());
  context.ad = data.empty() ? nullptr : data.data();
  context.adlen = static_cast<std::uint32_t>(data.size());
  context.t_cost = input.passes;
  context.m_cost = input.memoryKiB;
  context.lanes = input.lanes;
  context.threads = input.lanes;
  context.version = ARGON2_VERSION_13;
  EXPECT_EQ(argon2_ctx(&context, Argon2_id), ARGON2_OK);
  return out;
}

class Argon2idFills : public ::testing::Test {
 protected:
  void SetUp() override {
    fills_ = argon2::available_block_fills();
    if (fills_.empty()) GTEST_SKIP() << "this processor has no vector block fill";
  }
  std::vector<argon2::BlockFill> fills_;
};

TEST_F(Argon2idFills, MatchTheRfcTestVector) {
  const Bytes password(32, 0x01);
  const Bytes salt(16, 0x02);
  const Bytes secret(8, 0x03);
  const Bytes data(12, 0x04);
  argon2::Argon2idInput input{password, salt, secret, data, 3, 32, 4};
  for (const auto fill : fills_) {
    Bytes tag(32);
    ASSERT_TRUE(argon2::argon2id(input, fill, tag));
    EXPECT_EQ(hex(tag), "0d640df58d78766c08c037a34a8b53c9d01ef0452d75b65eb52520e96b01e659");
  }
}

// Memory sizes that are not whole segments or fall below the minimum, one to three passes,
// several lanes, empty and long passwords, odd tag lengths.
TEST_F(Argon2idFills, MatchLibargon2) {
  struct Case {
    std::size_t password;
    std::size_t salt;
    std::uint32_t passes;
    std::uint32_t memoryKiB;
    std::uint32_t lanes;
    std::size_t tag;
  };
  const Case cases[] = {
      {0, 8, 1, 8, 1, 32},      {1, 16, 2, 13, 1, 32},    {8, 32, 3, 64, 1, 32},
      {200, 32, 1, 1000, 1, 4}, {16, 32, 2, 4099, 1, 65}, {32, 16, 3, 256, 2, 32},
      {5, 32, 1, 100, 3, 1024}, {12, 64, 2, 1031, 4, 32}, {32, 32, 3, 16, 2, 100},
      {64, 32, 1, 8192, 1, 32},
  };
  for (const auto& c : cases) {
    const Bytes password = pattern(c.password, 1);
    const Bytes salt = pattern(c.salt, 2);
    argon2::Argon2idInput input{password, salt, {}, {}, c.passes, c.memoryKiB, c.lanes};
    const Bytes expected = with_libargon2(input, c.tag);
    for (const auto fill : fills_) {
      Bytes tag(c.tag);
      ASSERT_TRUE(argon2::argon2id(input, fill, tag));
      EXPECT_EQ(hex(tag), hex(expected)) << "memory " << c.memoryKiB << " passes " << c.passes
                                         << " lanes " << c.lanes << " tag " << c.tag;
    }
  }
}

TEST_F(Argon2idFills, RefuseWhatArgon2DoesNotAllow) {
  const Bytes password = pattern(4, 1);
  const Bytes shortSalt = pattern(7, 2);
  const Bytes salt = pattern(16, 2);
  Bytes tag(32, 0xAA);
  const argon2::Argon2idInput refused[] = {
      {password, shortSalt, {}, {}, 1, 64, 1},
      {password, salt, {}, {}, 0, 64, 1},
      {password, salt, {}, {}, 1, 15, 2},
      {password, salt, {}, {}, 1, 64, 0},
  };
  for (const auto& input : refused) EXPECT_FALSE(argon2::argon2id(input, fills_.front(), tag));
  Bytes tiny(3);
  EXPECT_FALSE(argon2::argon2id({password, salt, {}, {}, 1, 64, 1}, fills_.front(), tiny));
  EXPECT_EQ(tag, Bytes(32, 0xAA));
}

// The file key with its real cost: the same key libargon2 derives.
TEST(FileKeyDerivation, GivesTheKeyOfLibargon2) {
  const std::string password = "correct horse battery staple \xc3\xa9";
  const Bytes salt = pattern(32, 9);
  FileKey key;
  ASSERT_FALSE(derive_file_key(password, salt, key));
  std::array<unsigned char, 32> expected{};
  ASSERT_EQ(argon2id_hash_raw(3, 131072, 1, password.data(), password.size(), salt.data(),
                              salt.size(), expected.data(), expected.size()),
            ARGON2_OK);
  EXPECT_EQ(hex({key.data(), 32}), hex(expected));
}

}  // namespace
}  // namespace zt::tools
