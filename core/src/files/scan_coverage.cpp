#include "files/scan_coverage.h"

namespace zt::files {

bridge::ScanCoverageData coverage_of(FolderProblem problem) {
  return {static_cast<std::uint8_t>(problem), 0, 0};
}

}  // namespace zt::files
