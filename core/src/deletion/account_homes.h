#pragma once

#include <vector>

#include "deletion/path_components.h"

namespace zt::deletion {

// The folders that hold the users' home folders ("/home", "/Users") and the home folder of
// every account in the user database, each as written and as resolved. A deletion may take
// none of them, nor any folder that holds one.
std::vector<PathComponents> account_home_forms();

}  // namespace zt::deletion
