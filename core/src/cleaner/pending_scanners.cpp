// Families whose scanners are not built yet: each answers no findings until its own file
// defines it (delete its entry here then).
#include "cleaner/category_scanners.h"
#include "cleaner/dev_environments.h"

namespace zt::cleaner {

ScannerFindings scan_ai_tools(const CategoryScanContext&) { return {}; }
// The Docker part of the devEnvironments family.
ScannerFindings scan_docker(const CategoryScanContext&) { return {}; }

}  // namespace zt::cleaner
