#include "bridge/version.h"

namespace zt::core {
const char* coreVersion() { return "1.1.0"; }
}  // namespace zt::core
