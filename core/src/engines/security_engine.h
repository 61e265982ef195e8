#pragma once

// What the bridge operations and the coded texts use of the security audit, the file tools and
// the encryptor, each implemented in its own folder.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "coded_text/coded_failure.h"
#include "engines/bridge_records_fwd.h"

namespace zt::security {

bridge::SecurityAuditData run_security_audit();

struct MalwareScanOutcome {
  std::vector<bridge::ThreatData> threats;
  std::uint32_t filesScanned = 0;
};

// Tests the token while it walks and stops early when it is cancelled (0: never).
MalwareScanOutcome scan_malware_heuristics(const std::vector<std::string>& paths,
                                           std::uint64_t cancelToken);

}  // namespace zt::security

namespace zt::files {

// Files whose path is not valid UTF-8 are left out of both and counted in their coverage.
bridge::IntegrityBaselineData compute_integrity_baseline(const std::vector<std::string>& paths);
// `takenAt` is the baseline's own (0: unknown, every file not in it counts as added).
bridge::IntegrityCheckData compare_integrity_baseline(
    const std::vector<bridge::FileIntegrityEntry>& baseline, const std::vector<std::string>& paths,
    std::uint64_t takenAt);

bridge::DuplicateScanResultData find_duplicate_files(const std::string& path, std::uint64_t minSize,
                                                     bool includeHidden);
bridge::LargeFileScanData find_large_files(const std::string& root, std::uint64_t minSize,
                                           std::uint32_t maxResults);
bridge::DiskUsageScanData build_disk_usage_tree(const std::string& root);

// File classes of LargeFileData and DiskNodeData, from the file name's extension.
enum class FileClass : std::uint8_t {
  Documents = 0,
  Images = 1,
  Video = 2,
  Audio = 3,
  Code = 4,
  Archives = 5,
  Applications = 6,
  DataFiles = 7,
  Other = 8,
};
FileClass classify_file(std::string_view fileName);

// The most overwrite passes a shred takes: the largest count a page offers. A shred cannot be
// stopped once it runs, so a larger count is refused for every path, before any file is
// touched.
inline constexpr std::uint32_t kMostShredPasses = 35;

// Refusals of protected locations, of a pass count above kMostShredPasses and failures are
// error lines of the result, one a path. A count of 0 overwrites once.
bridge::ShredResultData shred_paths(const std::vector<std::string>& paths, std::uint32_t passes);

// A moment of a file's shred that a test may act in, as another program could.
enum class ShredMoment : std::uint8_t {
  passFlushed,  // one pass over the file (or over what was added to it) is on the disk
  nameRemoved,  // the file's name is gone; the shredder still holds the file open
};
using ShredObserver = std::function<void(const std::string& path, ShredMoment)>;
// shred_paths telling `observer` each moment, with the path of the file at hand.
bridge::ShredResultData shred_paths(const std::vector<std::string>& paths, std::uint32_t passes,
                                    const ShredObserver& observer);

}  // namespace zt::files

namespace zt::tools {

class FileKey;

bridge::ChecksumResultData compute_checksums(const std::string& path);

using EncryptOutcome = std::variant<bridge::EncryptResultData, coded_text::CodedFailure>;
using DecryptOutcome = std::variant<bridge::DecryptResultData, coded_text::CodedFailure>;

// The password is taken over and its buffer wiped once the key is derived.
EncryptOutcome encrypt_file(const std::string& input, const std::string& output,
                            std::string password);
DecryptOutcome decrypt_file(const std::string& input, const std::string& output,
                            std::string password);

// How a file's key comes from the password and the file's salt: Argon2id (derive_file_key)
// everywhere but in the fuzz target, which reads files by the thousand with a cheap one.
using KeyDerivation = std::optional<coded_text::CodedFailure> (*)(
    std::string_view password, std::span<const unsigned char> salt, FileKey& key);
DecryptOutcome decrypt_file(const std::string& input, const std::string& output,
                            std::string password, KeyDerivation derive);

// Nothing when input and output are request paths and the password is not empty; otherwise
// "invalidPath" (input first, then output) or "emptyPassword", without arguments.
std::optional<coded_text::CodedFailure> check_encryptor_args(const std::string& input,
                                                             const std::string& output,
                                                             const std::string& password);

}  // namespace zt::tools
