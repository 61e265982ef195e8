#include "files/scan_coverage.h"

#include "bridge/utf8.h"

namespace zt::files {

bridge::ScanCoverageData coverage_of(FolderProblem problem) {
  return {static_cast<std::uint8_t>(problem), 0, 0};
}

bool CoverageCount::admits(std::string_view path) {
  if (bridge::is_valid_utf8(path)) return true;
  leftOut_.fetch_add(1);
  return false;
}

}  // namespace zt::files
