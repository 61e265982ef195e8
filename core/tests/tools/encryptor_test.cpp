#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "engines/security_engine.h"
#include "helpers/unique_fd.h"
#include "support/temp_dir.h"
#include "tools/encrypted_format.h"
#include "tools/temporary_output.h"
#include "zt_bridge/core_records.h"

namespace zt::tools {
namespace {

namespace fs = std::filesystem;
constexpr char kPassword[] = "correct horse battery staple";

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string fixture_path(const std::string& name) {
  return std::string(ZT_FIXTURES_DIR) + "/tools/" + name;
}

coded_text::CodedFailure failure_of(const auto& outcome) {
  if (const auto* failure = std::get_if<coded_text::CodedFailure>(&outcome)) return *failure;
  ADD_FAILURE() << "expected a failure";
  return {};
}

class EncryptorTest : public ::testing::Test {
 protected:
  std::string path(std::string_view name) const { return (dir_.path() / name).string(); }
  std::string write(std::string_view name, std::string_view bytes) const {
    return dir_.write(name, bytes).string();
  }
  // Everything in the folder: no temporary file may stay behind.
  std::vector<std::string> listing() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // A failure of decrypt_file with the target left alone.
  coded_text::CodedFailure decrypt_failure(std::string_view encrypted,
                                           std::string password = kPassword) {
    const auto input = write("input.zenc", encrypted);
    write("target", "untouched");
    auto failure = failure_of(decrypt_file(input, path("target"), std::move(password)));
    EXPECT_EQ(read_bytes(path("target")), "untouched");
    EXPECT_EQ(listing(), (std::vector<std::string>{"input.zenc", "target"}));
    return failure;
  }

  testing::TempDir dir_;
};

TEST_F(EncryptorTest, GoldenFilesDecryptToTheKnownPlaintext) {
  const auto plain = read_bytes(fixture_path("golden_plain.txt"));
  for (const char* name : {"golden_v2.zenc", "golden_v2_chunk16.zenc", "golden_v1.zenc"}) {
    fs::remove(path("out.txt"));  // the output never replaces a file
    const auto outcome = decrypt_file(fixture_path(name), path("out.txt"), kPassword);
    ASSERT_TRUE(std::holds_alternative<bridge::DecryptResultData>(outcome)) << name;
    const auto& result = std::get<bridge::DecryptResultData>(outcome);
    EXPECT_EQ(result.outputPath, path("out.txt"));
    EXPECT_EQ(result.originalSize, fs::file_size(fixture_path(name)));
    EXPECT_EQ(result.resultSize, plain.size());
    EXPECT_EQ(read_bytes(path("out.txt")), plain) << name;
    EXPECT_EQ(fs::status(path("out.txt")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
  }
}

TEST_F(EncryptorTest, RoundTripsWithTheExactSizes) {
  const std::pair<std::size_t, std::uint64_t> cases[] = {
      {0, 76}, {1'048'576, 1'048'652}, {1'048'577, 1'048'669}};
  for (const auto& [size, encryptedSize] : cases) {
    std::string plain(size, '\0');
    for (std::size_t i = 0; i < size; ++i) plain[i] = static_cast<char>(i * 31 + 7);
    const auto input = write("plain.bin", plain);
    fs::remove(path("sealed.zenc"));  // the outputs never replace a file
    fs::remove(path("back.bin"));
    const auto encrypted = encrypt_file(input, path("sealed.zenc"), kPassword);
    ASSERT_TRUE(std::holds_alternative<bridge::EncryptResultData>(encrypted)) << size;
    EXPECT_EQ(std::get<bridge::EncryptResultData>(encrypted).originalSize, size);
    EXPECT_EQ(std::get<bridge::EncryptResultData>(encrypted).resultSize, encryptedSize);
    EXPECT_EQ(fs::file_size(path("sealed.zenc")), encryptedSize);
    EXPECT_EQ(format::encrypted_size(size), encryptedSize);
    const auto decrypted = decrypt_file(path("sealed.zenc"), path("back.bin"), kPassword);
    ASSERT_TRUE(std::holds_alternative<bridge::DecryptResultData>(decrypted)) << size;
    EXPECT_EQ(std::get<bridge::DecryptResultData>(decrypted).resultSize, size);
    EXPECT_EQ(read_bytes(path("back.bin")), plain);
    EXPECT_EQ(listing(), (std::vector<std::string>{"back.bin", "plain.bin", "sealed.zenc"}));
  }
}

TEST_F(EncryptorTest, InputAndOutputMayBeTheSameFile) {
  const auto file = write("note.txt", "private words");
  ASSERT_TRUE(std::holds_alternative<bridge::EncryptResultData>(encrypt_file(file, file, "pw")));
  EXPECT_TRUE(read_bytes(file).starts_with(format::kMagicV2));
  ASSERT_TRUE(std::holds_alternative<bridge::DecryptResultData>(decrypt_file(file, file, "pw")));
  EXPECT_EQ(read_bytes(file), "private words");
}

TEST_F(EncryptorTest, DamagedAndForeignFiles) {
  const auto golden = read_bytes(fixture_path("golden_v2_chunk16.zenc"));
  const auto v2 = std::string(format::kMagicV2);
  const auto v1 = std::string(format::kMagicV1);
  struct Case {
    std::string bytes;
    std::string code;
    std::string message;
  };
  const Case cases[] = {
      {"ZELMOR", "damaged", "File is too small to be a valid encrypted file."},
      {std::string(16, 'x'), "notEncryptedByTarvo",
       "Invalid file format. This file was not encrypted by Zelmor Tarvo."},
      {v2 + std::string(14, 's'), "damaged", "Failed to read salt: failed to fill whole buffer"},
      {v2 + std::string(36, 's'), "damaged",
       "Failed to read nonce prefix: failed to fill whole buffer"},
      {v2 + std::string(42, 's'), "damaged",
       "Failed to read chunk size: failed to fill whole buffer"},
      {v2 + std::string(40, 's') + std::string("\0\0\0\0", 4), "damaged",
       "Invalid chunk size in header."},
      {v2 + std::string(40, 's') + std::string("\x01\x00\x00\x01", 4) + std::string(20, 'r'),
       "damaged", "Invalid chunk size in header."},
      {v1 + std::string(20, 's'), "damaged", "File is too small to be a valid encrypted file."},
  };
  for (const auto& c : cases) {
    const auto failure = decrypt_failure(c.bytes);
    EXPECT_EQ(failure.code, c.code) << c.message;
    EXPECT_EQ(failure.message, c.message);
    EXPECT_TRUE(failure.args.empty());
  }
}

TEST_F(EncryptorTest, FailuresFoundAfterTheKeyIsDerived) {
  const auto golden = read_bytes(fixture_path("golden_v2_chunk16.zenc"));
  const std::string v2TruncatedMessage =
      "Decryption failed. Incorrect password, corrupted file, or truncated stream.";
  auto failure = decrypt_failure(golden.substr(0, 60));
  EXPECT_EQ(failure.message, "Truncated final chunk (smaller than AEAD tag).");
  failure = decrypt_failure(golden.substr(0, 60 + 32));  // cut right after the first record
  EXPECT_EQ(failure.code, "wrongPassword");
  EXPECT_EQ(failure.message, v2TruncatedMessage);
  failure = decrypt_failure(golden, "wrong password");
  EXPECT_EQ(failure.message, v2TruncatedMessage);
  failure = decrypt_failure(std::string(format::kMagicV1) + std::string(50, 's'));
  EXPECT_EQ(failure.code, "wrongPassword");
  EXPECT_EQ(failure.message, "Decryption failed. Incorrect password or corrupted file.");
}

TEST_F(EncryptorTest, InputProblems) {
  auto failure = failure_of(encrypt_file(path("absent"), path("out"), "pw"));
  EXPECT_EQ(failure, (coded_text::CodedFailure{
                         "cannotRead",
                         {"No such file or directory (os error 2)"},
                         "Failed to stat input file: No such file or directory (os error 2)"}));
  failure = failure_of(decrypt_file(dir_.path().string(), path("out"), "pw"));
  EXPECT_EQ(failure, (coded_text::CodedFailure{"notAFile", {}, "Input is not a regular file."}));
  const auto fifo = path("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(failure_of(encrypt_file(fifo, path("out"), "pw")).code, "notAFile");
}

TEST_F(EncryptorTest, SizeLimitsMatchBetweenEncryptionAndDecryption) {
  // The largest input whose encrypted file decryption still accepts.
  EXPECT_EQ(format::encrypted_size(68'718'428'116), 68'719'476'736u);
  EXPECT_GT(format::encrypted_size(68'718'428'117), 68'719'476'736u);
  const auto big = path("big");
  std::ofstream(big).flush();
  fs::resize_file(big, 68'718'428'117);  // sparse
  EXPECT_EQ(failure_of(encrypt_file(big, path("out"), "pw")),
            (coded_text::CodedFailure{
                "tooLarge",
                {"68718428117", "68719476736"},
                "File too large (68718428117 bytes). Maximum supported size is 64 GB."}));
  fs::resize_file(big, 68'719'476'737);
  EXPECT_EQ(failure_of(decrypt_file(big, path("out"), "pw")),
            (coded_text::CodedFailure{"tooLarge",
                                      {"68719476737", "68719476736"},
                                      "Encrypted file is larger than the supported maximum."}));
  std::ofstream(big, std::ios::binary | std::ios::trunc) << format::kMagicV1;
  fs::resize_file(big, 2'147'483'649);
  EXPECT_EQ(
      failure_of(decrypt_file(big, path("out"), "pw")),
      (coded_text::CodedFailure{
          "tooLarge", {"2147483649", "2147483648"}, "V1 encrypted file exceeds 2 GiB limit."}));
  fs::remove(big);
}

TEST_F(EncryptorTest, OutputProblemsLeaveNothingBehind) {
  const auto input = write("in.txt", "data");
  EXPECT_EQ(failure_of(encrypt_file(input, "/", "pw")),
            (coded_text::CodedFailure{"cannotWrite",
                                      {"the path names no file"},
                                      "Failed to open output file: the path names no file"}));
  EXPECT_EQ(failure_of(encrypt_file(input, path("no/such/folder/out"), "pw")),
            (coded_text::CodedFailure{
                "cannotWrite",
                {"No such file or directory (os error 2)"},
                "Failed to open output file: No such file or directory (os error 2)"}));
  EXPECT_EQ(listing(), (std::vector<std::string>{"in.txt"}));
}

// The input is changed while the key is being derived (which takes over 100 ms), after
// its size was read. A run that loses the race is tried again.
TEST_F(EncryptorTest, InputThatChangesSizeDuringTheRunIsAReadFailure) {
  const coded_text::CodedFailure expected{
      "cannotRead",
      {"the file changed size while it was read"},
      "Failed to read input file: the file changed size while it was read"};
  for (const bool grow : {false, true}) {
    coded_text::CodedFailure seen;
    for (int attempt = 0; attempt < 3 && seen.code.empty(); ++attempt) {
      const auto input = write("moving.bin", std::string(3 * 1'048'576, 'm'));
      EncryptOutcome outcome;
      std::thread worker([&] { outcome = encrypt_file(input, path("out"), "pw"); });
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
      if (grow) {
        std::ofstream(input, std::ios::binary | std::ios::app) << "more";
      } else {
        fs::resize_file(input, 1'048'576);
      }
      worker.join();
      if (const auto* failure = std::get_if<coded_text::CodedFailure>(&outcome)) seen = *failure;
      fs::remove(path("out"));
    }
    EXPECT_EQ(seen, expected) << (grow ? "grew" : "shrank");
    EXPECT_EQ(listing(), (std::vector<std::string>{"moving.bin"}));
  }
}

// Output files may not grow past `limit` bytes while it lives: writes beyond fail with EFBIG.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previousSignal_)(int) = nullptr;
};

std::string numbered_bytes(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 4096);
  return bytes;
}

// Many records in flight: a failure in the middle of the stream still leaves the target as it
// was and no temporary file behind.
TEST_F(EncryptorTest, FailuresInTheMiddleOfTheRecordStream) {
  const auto plain = numbered_bytes(9 * 1'048'576 + 5);
  const auto input = write("plain.bin", plain);
  ASSERT_TRUE(std::holds_alternative<bridge::EncryptResultData>(
      encrypt_file(input, path("sealed.zenc"), kPassword)));
  const auto sealed = read_bytes(path("sealed.zenc"));
  fs::remove(path("sealed.zenc"));
  fs::remove(input);

  auto damaged = sealed;
  damaged[format::kHeaderSize + 4 * (1'048'576 + format::kTagSize) + 100] ^= 1;
  EXPECT_EQ(decrypt_failure(damaged).code, "wrongPassword");
  fs::remove(path("input.zenc"));

  const std::string tooLarge = "File too large (os error 27)";
  const auto sealedPath = write("sealed.zenc", sealed);
  write("target", "untouched");
  {
    const FileSizeLimit limit(3 * 1'048'576 + 200);
    EXPECT_EQ(failure_of(decrypt_file(sealedPath, path("target"), kPassword)),
              (coded_text::CodedFailure{
                  "cannotWrite", {tooLarge}, "Failed to write output: " + tooLarge}));
    EXPECT_EQ(failure_of(encrypt_file(sealedPath, path("target"), kPassword)),
              (coded_text::CodedFailure{
                  "cannotWrite", {tooLarge}, "Failed to write output: " + tooLarge}));
  }
  EXPECT_EQ(read_bytes(path("target")), "untouched");
  EXPECT_EQ(listing(), (std::vector<std::string>{"sealed.zenc", "target"}));
  ASSERT_TRUE(std::holds_alternative<bridge::DecryptResultData>(
      decrypt_file(sealedPath, path("plain.bin"), kPassword)));
  EXPECT_EQ(read_bytes(path("plain.bin")), plain);
}

// The final move never replaces what is at the output path, whatever the caller checked
// before: a file, a dangling link, a folder, or a file that appeared while the key was
// being derived. Only the input itself is replaced (a file encrypted in place).
TEST_F(EncryptorTest, TheOutputNeverReplacesAnotherFile) {
  const auto input = write("plain.txt", "private words");
  const auto sealed = path("sealed.zenc");
  ASSERT_TRUE(
      std::holds_alternative<bridge::EncryptResultData>(encrypt_file(input, sealed, kPassword)));
  const coded_text::CodedFailure exists{
      "outputExists",
      {"File exists (os error 17)"},
      "Failed to move the output into place: File exists (os error 17)"};
  struct Case {
    const char* name;
    std::function<void(const std::string&)> plant;
    std::function<void(const std::string&)> check;
  };
  const auto keepsBytes = [](const std::string& at) { EXPECT_EQ(read_bytes(at), "someone's"); };
  const Case cases[] = {
      {"file", [&](const std::string& at) { std::ofstream(at) << "someone's"; }, keepsBytes},
      {"dangling-link", [&](const std::string& at) { fs::create_symlink(path("nowhere"), at); },
       [&](const std::string& at) {
         EXPECT_EQ(fs::read_symlink(at), path("nowhere"));
         EXPECT_FALSE(fs::exists(path("nowhere")));
       }},
      {"link-to-input", [&](const std::string& at) { fs::create_symlink(input, at); },
       [&](const std::string& at) { EXPECT_EQ(fs::read_symlink(at), input); }},
      {"folder", [](const std::string& at) { fs::create_directory(at); },
       [](const std::string& at) { EXPECT_TRUE(fs::is_directory(at)); }},
  };
  for (const auto& c : cases) {
    for (const bool encrypting : {true, false}) {
      const std::string output = path(std::string(c.name) + (encrypting ? ".enc" : ".dec"));
      c.plant(output);
      const auto outcome = encrypting ? failure_of(encrypt_file(input, output, kPassword))
                                      : failure_of(decrypt_file(sealed, output, kPassword));
      EXPECT_EQ(outcome, exists) << output;
      c.check(output);
    }
  }
  EXPECT_EQ(read_bytes(input), "private words");

  // A file that appears at the output while the key is derived (which takes well over
  // 100 ms) keeps its bytes. A run that finished first is tried again.
  coded_text::CodedFailure seen;
  for (int attempt = 0; attempt < 3 && seen.code.empty(); ++attempt) {
    const auto late = path("late" + std::to_string(attempt) + ".enc");
    EncryptOutcome outcome;
    std::thread worker([&] { outcome = encrypt_file(input, late, kPassword); });
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    const int fd = ::open(late.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    const bool planted = fd >= 0 && ::write(fd, "someone's", 9) == 9;
    if (fd >= 0) ::close(fd);
    worker.join();
    if (!planted) continue;
    keepsBytes(late);
    if (const auto* failure = std::get_if<coded_text::CodedFailure>(&outcome)) seen = *failure;
  }
  EXPECT_EQ(seen, exists);

  // Hidden temporary files are all gone.
  for (const auto& name : listing()) EXPECT_FALSE(name.ends_with(".zelmor-partial")) << name;
}

// The move of the shared temporary output, by what is at the target and what may be
// replaced.
TEST_F(EncryptorTest, TemporaryOutputCommitRules) {
  const auto input = write("input", "the input");
  // Held open as the encryptor holds its input, so its inode is not given to another file.
  const helpers::UniqueFd held(::open(input.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat inputStatus {};
  ASSERT_EQ(::fstat(held.get(), &inputStatus), 0);
  struct Case {
    const char* name;
    const char* before;  // bytes at the target before the commit; none: nothing there
    bool targetIsInput;
    Replacing rule;
    const char* code;  // empty: committed
  };
  const Case cases[] = {
      {"free", nullptr, false, Replacing::nothing(), ""},
      {"taken", "old", false, Replacing::nothing(), "outputExists"},
      {"replaced", "old", false, Replacing::anything(), ""},
      {"in-place", nullptr, true, Replacing::only(inputStatus), ""},
      {"not-the-input", "old", false, Replacing::only(inputStatus), "outputExists"},
  };
  for (const auto& c : cases) {
    const std::string target = c.targetIsInput ? input : path(c.name);
    if (c.before) write(c.name, c.before);
    auto output = create_temporary_output(target, 0600);
    ASSERT_TRUE(output) << c.name;
    const std::string bytes = "new bytes";
    ASSERT_TRUE(output->write(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
    const auto failure = output->commit(c.rule);
    EXPECT_EQ(failure ? std::string(failure->code) : "", c.code) << c.name;
    EXPECT_EQ(read_bytes(target), *c.code ? c.before : bytes) << c.name;
    EXPECT_FALSE(fs::exists(output->path())) << c.name;
  }
}

TEST(TemporaryOutputNames, TargetParts) {
  EXPECT_FALSE(split_target("/"));
  EXPECT_FALSE(split_target("/a/.."));
  const auto parts = split_target("/a/report.pdf");
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->folder, "/a");
  EXPECT_EQ(parts->name, "report.pdf");
  EXPECT_EQ(split_target("/top")->folder, "/");
  EXPECT_EQ(split_target("/a/b/")->name, "b");
}

}  // namespace
}  // namespace zt::tools
