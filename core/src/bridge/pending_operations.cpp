// Operations whose engines are not built yet. Each answers with a panic reply that names
// the missing work. When an engine lands, its issue deletes the stub here and defines the
// handler beside the engine.

#include <stdexcept>
#include <string>

#include "zt_bridge/operation_handlers.h"

namespace zt::ops {
namespace {

[[noreturn]] void notAvailable(const char* operation, const char* missingWork) {
  throw std::runtime_error(std::string(operation) + " is not available yet: " + missingWork);
}

}  // namespace

std::vector<IntegrityChangeData> check_file_integrity(std::vector<FileIntegrityEntry>, std::vector<std::string>) {
  notAvailable("check_file_integrity", "the file-integrity engine is not built");
}

ChecksumResultData compute_file_checksums(std::string) {
  notAvailable("compute_file_checksums", "the checksum engine is not built");
}

std::vector<FileIntegrityEntry> compute_file_integrity(std::vector<std::string>) {
  notAvailable("compute_file_integrity", "the file-integrity engine is not built");
}

Outcome<DecryptResultData, EncryptorFailureData> decrypt_file(std::string, std::string, std::string) {
  notAvailable("decrypt_file", "the file encryptor is not built");
}

Outcome<EncryptResultData, EncryptorFailureData> encrypt_file(std::string, std::string, std::string) {
  notAvailable("encrypt_file", "the file encryptor is not built");
}

DuplicateScanResultData find_duplicates(std::string, std::uint64_t, bool) {
  notAvailable("find_duplicates", "the duplicate finder is not built");
}

SecurityAuditData run_security_audit() {
  notAvailable("run_security_audit", "the security audit is not built");
}

DiskNodeData scan_disk_usage(std::string) {
  notAvailable("scan_disk_usage", "the disk-usage walk is not built");
}

std::vector<LargeFileData> scan_large_files(std::string, std::uint64_t, std::uint32_t) {
  notAvailable("scan_large_files", "the large-file scan is not built");
}

MalwareScanResultData scan_malware_heuristics(std::vector<std::string>) {
  notAvailable("scan_malware_heuristics", "the malware heuristics are not built");
}

MalwareScanResultData scan_malware_heuristics_cancellable(std::vector<std::string>, std::uint64_t) {
  notAvailable("scan_malware_heuristics_cancellable", "the malware heuristics are not built");
}

ShredResultData shred_files(std::vector<std::string>, std::uint32_t) {
  notAvailable("shred_files", "the shredder is not built");
}

}  // namespace zt::ops
