#include "bridge/version.h"

namespace zt::bridge {
const char* core_version() { return "1.1.0"; }
}  // namespace zt::bridge
