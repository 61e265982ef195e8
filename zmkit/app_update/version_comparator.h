#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace zt::kit {

enum class VersionComparison { newer, older, same };

// A version text taken apart: at least three numbers (only the first three are compared)
// and the pre-release text, if any.
struct ParsedVersion {
  QList<qint64> numbers;
  std::optional<QString> preRelease;
};

// "v1.2.3-beta.2+build" → 1.2.3 with pre-release "beta.2". A piece that is not a number
// counts as 0; a "-" anywhere starts the pre-release, even after a "+".
ParsedVersion parseVersion(const QString& text);

// Precedence close to Semantic Versioning: the three numbers, then a version without a
// pre-release above one with it, then the pre-release identifiers one by one.
class VersionComparator {
 public:
  static VersionComparison compare(const QString& a, const QString& b);
  static bool isNewer(const QString& a, const QString& b) {
    return compare(a, b) == VersionComparison::newer;
  }
};

// Negative, zero or positive as `x` sorts before, with or after `y`.
int comparePreRelease(const QString& x, const QString& y);

}  // namespace zt::kit
