#include "bridge/version.h"

namespace zt::bridge {
const char* coreVersion() { return "1.1.0"; }
}  // namespace zt::bridge
