#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zt::operations {

// A path argument is accepted when it has 1 to 4096 bytes, begins with "/" and holds no NUL
// byte. Nothing else is examined.
bool is_valid_request_path(std::string_view path);

// The paths of a list that can name a file (those without a NUL byte), in their order. The
// others are left out before anything touches the file system.
std::vector<std::string> without_nul_paths(std::vector<std::string> paths);

}  // namespace zt::operations
