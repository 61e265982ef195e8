#pragma once

// The bridge records that the security and file engines build. The generated codec defines
// them; until it is part of this tree, the same definitions stand here.
#if __has_include("zt_bridge/core_records.h")
#include "zt_bridge/core_records.h"
#else
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zt::bridge {

struct AuditCheckData {
  std::string id{};
  std::string name{};
  std::string description{};
  std::uint8_t status{};
  std::string currentValue{};
  std::string valueCode{};
  std::vector<std::string> valueArgs{};
  std::uint8_t severity{};
  std::optional<std::string> fixAction{};

  friend bool operator==(const AuditCheckData&, const AuditCheckData&) = default;
};

struct SecurityAuditData {
  std::vector<AuditCheckData> checks{};
  std::uint32_t score{};

  friend bool operator==(const SecurityAuditData&, const SecurityAuditData&) = default;
};

struct ThreatData {
  std::string path{};
  std::string name{};
  std::uint8_t severity{};
  std::string description{};

  friend bool operator==(const ThreatData&, const ThreatData&) = default;
};

struct MalwareScanResultData {
  std::uint32_t filesScanned{};
  std::vector<ThreatData> threats{};
  std::uint64_t durationMs{};

  friend bool operator==(const MalwareScanResultData&, const MalwareScanResultData&) = default;
};

struct FileIntegrityEntry {
  std::string path{};
  std::string digest{};
  std::uint64_t modified{};
  std::uint64_t size{};

  friend bool operator==(const FileIntegrityEntry&, const FileIntegrityEntry&) = default;
};

struct IntegrityChangeData {
  std::string path{};
  std::uint8_t change{};
  std::string oldDigest{};
  std::string newDigest{};

  friend bool operator==(const IntegrityChangeData&, const IntegrityChangeData&) = default;
};

struct ChecksumResultData {
  std::string md5{};
  std::string sha1{};
  std::string sha256{};
  std::string sha512{};
  std::uint64_t size{};
  std::uint64_t durationMs{};

  friend bool operator==(const ChecksumResultData&, const ChecksumResultData&) = default;
};

struct EncryptResultData {
  std::string outputPath{};
  std::uint64_t originalSize{};
  std::uint64_t resultSize{};
  std::uint64_t durationMs{};

  friend bool operator==(const EncryptResultData&, const EncryptResultData&) = default;
};

struct DecryptResultData {
  std::string outputPath{};
  std::uint64_t originalSize{};
  std::uint64_t resultSize{};
  std::uint64_t durationMs{};

  friend bool operator==(const DecryptResultData&, const DecryptResultData&) = default;
};

struct EncryptorFailureData {
  std::string code{};
  std::vector<std::string> args{};
  std::string message{};

  friend bool operator==(const EncryptorFailureData&, const EncryptorFailureData&) = default;
};

struct ShredResultData {
  std::uint32_t shreddedCount{};
  std::uint64_t bytesOverwritten{};
  std::uint32_t failedCount{};
  std::vector<std::string> errors{};

  friend bool operator==(const ShredResultData&, const ShredResultData&) = default;
};

struct DuplicateFileData {
  std::string path{};
  std::uint64_t modified{};
  bool keep{};

  friend bool operator==(const DuplicateFileData&, const DuplicateFileData&) = default;
};

struct DuplicateGroupData {
  std::string hash{};
  std::uint64_t size{};
  std::vector<DuplicateFileData> files{};

  friend bool operator==(const DuplicateGroupData&, const DuplicateGroupData&) = default;
};

struct DuplicateScanResultData {
  std::vector<DuplicateGroupData> groups{};
  std::uint64_t wastedBytes{};
  std::uint32_t groupCount{};

  friend bool operator==(const DuplicateScanResultData&, const DuplicateScanResultData&) = default;
};

struct LargeFileData {
  std::string name{};
  std::string path{};
  std::uint64_t size{};
  std::uint8_t fileClass{};
  std::uint64_t modified{};
  std::uint64_t accessed{};
  bool stale{};

  friend bool operator==(const LargeFileData&, const LargeFileData&) = default;
};

struct DiskNodeData {
  std::string name{};
  std::string path{};
  std::uint64_t size{};
  bool isDirectory{};
  std::uint8_t fileClass{};
  std::vector<DiskNodeData> children{};
  std::uint64_t fileCount{};

  friend bool operator==(const DiskNodeData&, const DiskNodeData&) = default;
};

}  // namespace zt::bridge
#endif
