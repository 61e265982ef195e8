#include "features/tools/models/checksum.h"

namespace zt::app::tools {

QString algorithmLabel(ChecksumAlgorithm algorithm) {
  switch (algorithm) {
    case ChecksumAlgorithm::md5:
      return QStringLiteral("MD5");
    case ChecksumAlgorithm::sha1:
      return QStringLiteral("SHA1");
    case ChecksumAlgorithm::sha256:
      return QStringLiteral("SHA256");
    case ChecksumAlgorithm::sha512:
      return QStringLiteral("SHA512");
  }
  return {};
}

std::optional<ChecksumAlgorithm> algorithmForLength(qsizetype length) {
  switch (length) {
    case 32:
      return ChecksumAlgorithm::md5;
    case 40:
      return ChecksumAlgorithm::sha1;
    case 64:
      return ChecksumAlgorithm::sha256;
    case 128:
      return ChecksumAlgorithm::sha512;
    default:
      return std::nullopt;
  }
}

const QString& digestOf(const ChecksumResultData& result, ChecksumAlgorithm algorithm) {
  switch (algorithm) {
    case ChecksumAlgorithm::md5:
      return result.md5();
    case ChecksumAlgorithm::sha1:
      return result.sha1();
    case ChecksumAlgorithm::sha256:
      return result.sha256();
    case ChecksumAlgorithm::sha512:
      break;
  }
  return result.sha512();
}

QString normalizeExpectedHash(const QString& text) { return text.trimmed().toLower(); }

std::optional<CompareResult> compareHash(const QString& expected,
                                         const ChecksumResultData& result) {
  const std::optional<ChecksumAlgorithm> algorithm = algorithmForLength(expected.size());
  if (!algorithm) return std::nullopt;
  return CompareResult{*algorithm, expected == digestOf(result, *algorithm).toLower()};
}

}  // namespace zt::app::tools
