#pragma once

#include <QString>
#include <optional>

#include "bridge/records.h"

namespace zt::app::tools {

enum class ChecksumAlgorithm { md5, sha1, sha256, sha512 };

// "MD5", "SHA1", "SHA256", "SHA512".
QString algorithmLabel(ChecksumAlgorithm algorithm);
// The algorithm whose hexadecimal digest has this many characters, if any.
std::optional<ChecksumAlgorithm> algorithmForLength(qsizetype length);
const QString& digestOf(const ChecksumResultData& result, ChecksumAlgorithm algorithm);

struct CompareResult {
  ChecksumAlgorithm algorithm;
  bool matches;
  bool operator==(const CompareResult&) const = default;
};

// An expected hash as compared: trimmed and in lower case.
QString normalizeExpectedHash(const QString& text);
// The verdict for a normalised expected hash; none when its length names no algorithm.
std::optional<CompareResult> compareHash(const QString& expected, const ChecksumResultData& result);

}  // namespace zt::app::tools
