// Families whose scanners are not built yet: each answers no findings until its own file
// defines it (delete its entry here then).
#include "cleaner/category_scanners.h"

namespace zt::cleaner {}  // namespace zt::cleaner
