// The operation bodies: argument rules, rejection values and error replies.

#include <gtest/gtest.h>

#include "bridge/scan_tokens.h"
#include "security/scratch_dir.h"
#include "zt_bridge/operation_handlers.h"

namespace zt::operations {
namespace {

TEST(SecurityOperations, EncryptorArgumentsAreCheckedBeforeAnyWork) {
  auto answer = encrypt_file("relative", "also relative", "");
  ASSERT_FALSE(answer.is_success());
  EXPECT_EQ(answer.error(), (EncryptorFailureData{"invalidPath", {}, "Invalid input path."}));
  answer = encrypt_file("/in", "/" + std::string(4096, 'o'), "pw");
  EXPECT_EQ(answer.error(), (EncryptorFailureData{"invalidPath", {}, "Invalid output path."}));
  const auto decrypted = decrypt_file("/in", "/out", "");
  EXPECT_EQ(decrypted.error(),
            (EncryptorFailureData{"emptyPassword", {}, "Password must not be empty."}));
  // One space is a password; the engine then reports the missing input as an error reply.
  const auto missing = decrypt_file("/nonexistent/zt-input", "/nonexistent/zt-output", " ");
  ASSERT_FALSE(missing.is_success());
  EXPECT_EQ(missing.error().code, "cannotRead");
}

TEST(SecurityOperations, RefusedRootsAnswerAsNoSuchFolderWithoutWalking) {
  const ScanCoverageData noSuchFolder{1, 0};
  EXPECT_EQ(scan_disk_usage(""),
            (DiskUsageScanData{{"", "", 0, true, 8, {}, 0}, noSuchFolder, {}}));
  EXPECT_EQ(scan_disk_usage("relative/x"),
            (DiskUsageScanData{{"", "relative/x", 0, true, 8, {}, 0}, noSuchFolder, {}}));
  EXPECT_EQ(find_duplicates("/" + std::string(4096, 'a'), 0, true),
            (DuplicateScanResultData{{}, 0, 0, noSuchFolder}));
  EXPECT_EQ(scan_large_files("relative", 0, 10), (LargeFileScanData{{}, noSuchFolder}));
}

TEST(SecurityOperations, ACancelledScanAnswersWhatItFoundAndForgetsItsToken) {
  testing::ScratchDir dir;
  for (int i = 0; i < 100; ++i) dir.write("f/" + std::to_string(i) + ".pdf.exe", "x");
  const auto token = bridge::next_scan_token();
  bridge::cancel_scan_token(token);
  const auto result = scan_malware_heuristics_cancellable({dir.path().string()}, token);
  EXPECT_EQ(result.filesScanned, 64u);
  EXPECT_EQ(result.threats.size(), 63u);
  EXPECT_FALSE(bridge::scan_token_is_cancelled(token));
  EXPECT_EQ(scan_malware_heuristics({dir.path().string()}).filesScanned, 100u);
}

TEST(SecurityOperations, FileToolsRunTheirEngines) {
  testing::ScratchDir dir;
  const auto file = dir.write("a.txt", "abc");
  EXPECT_EQ(compute_file_checksums(file).sha256,
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const auto baseline = compute_file_integrity({dir.path().string()}).entries;
  ASSERT_EQ(baseline.size(), 1u);
  EXPECT_TRUE(check_file_integrity(baseline, {dir.path().string()}, 0).changes.empty());
  EXPECT_EQ(scan_disk_usage(dir.path().string()).root.fileCount, 1u);
  EXPECT_EQ(scan_large_files(dir.path().string(), 0, 10).files.size(), 1u);
  EXPECT_EQ(shred_files({file}, 1).shreddedCount, 1u);
}

}  // namespace
}  // namespace zt::operations
