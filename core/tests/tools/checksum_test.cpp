#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engines/security_engine.h"
#include "support/temp_dir.h"
#include "zt_bridge/core_records.h"

namespace zt::tools {
namespace {

struct Digests {
  const char* md5;
  const char* sha1;
  const char* sha256;
  const char* sha512;
};

void expect_digests(const bridge::ChecksumResultData& result, const Digests& expected) {
  EXPECT_EQ(result.md5, expected.md5);
  EXPECT_EQ(result.sha1, expected.sha1);
  EXPECT_EQ(result.sha256, expected.sha256);
  EXPECT_EQ(result.sha512, expected.sha512);
}

TEST(Checksums, EmptyFileGivesTheDigestsOfEmptyInput) {
  testing::TempDir dir;
  const auto result = compute_checksums(dir.write("empty", "").string());
  expect_digests(result,
                 {"d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
                  "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
                  "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0"
                  "ff8318d2877eec2f63b931bd47417a81a538327af927da3e"});
  EXPECT_EQ(result.size, 0u);
}

TEST(Checksums, FilesAcrossBlockBoundaries) {
  testing::TempDir dir;
  auto result = compute_checksums(dir.write("a64k", std::string(65'536, 'a')).string());
  expect_digests(result,
                 {"2d61aa54b58c2e94403fb092c3dbc027", "79db5888b5d38e10afbdbd14a19cd1caa9044c65",
                  "bf718b6f653bebc184e1479f1935b8da974d701b893afcf49e701f3e2f9f9c5a",
                  "3d7f4d370531902d128619b9b9fb424b598b5fb11e92f44654e8bb754deed22c6cd5587482bd5d3b"
                  "f506b05818848931a1e5627a542ba6aa4b7a27e003355291"});
  EXPECT_EQ(result.size, 65'536u);
  // Several read blocks, the last one partly filled.
  std::string bytes(9'000'001, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7 + 3) % 251);
  result = compute_checksums(dir.write("big", bytes).string());
  expect_digests(result,
                 {"7bc0ab77819c0112b9dcb59a342cd347", "53249619f7fdfa81d13536132e6c37a157665c98",
                  "fba3704309452f5fed6ec84232831e6d2fa33cc5b1f74a6e7c6e1c54cfdc91c6",
                  "f9eb648d1e6c8199b8c1dba2c609ddce257753925bfc1ed4e9bfd9be5ab34f706a26c056fa0975ce"
                  "b4b23620555dfaf9548caa2d08e555ceaf38b03e45e5e802"});
  EXPECT_EQ(result.size, 9'000'001u);
}

// More blocks than the ring holds: every slot is reused while the slower digests still
// trail the faster ones.
TEST(Checksums, FilesLongerThanTheBlockRing) {
  testing::TempDir dir;
  std::string bytes(20 * 1'048'576 + 17, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 13 + 5) % 253);
  const auto result = compute_checksums(dir.write("long", bytes).string());
  expect_digests(result,
                 {"262da74f2315f5ded77ea99fee972cd2", "3cc0bdbfbada722a6570ccec6d8222229f752255",
                  "35049dd34c414878060142cfd9091f7a905074dd28abd6e76c2156b9b9f86e33",
                  "9598396405a47f05f0c49430c6aa93572c56de10a0cafcac165cbc6fbd030872784901791980c39a"
                  "acffd7180a8ed22fa3193833de579837984f09cab75f83c9"});
  EXPECT_EQ(result.size, bytes.size());
}

TEST(Checksums, FoldersSpecialFilesAndMissingPathsGiveEmptyDigestsWithTheReason) {
  testing::TempDir dir;
  const auto fifo = dir.path() / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {dir.path(), "Is a directory (os error 21)"},
      {fifo, "not a regular file"},
      {dir.path() / "absent", "No such file or directory (os error 2)"},
  };
  for (const auto& [path, reason] : cases) {
    bridge::ChecksumResultData failed;
    failed.failure = reason;
    EXPECT_EQ(compute_checksums(path.string()), failed) << path;
  }
}

TEST(Checksums, LinksAreFollowed) {
  testing::TempDir dir;
  const auto target = dir.write("target", "");
  std::filesystem::create_symlink(target, dir.path() / "link");
  EXPECT_EQ(compute_checksums((dir.path() / "link").string()).md5,
            "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
}  // namespace zt::tools
