#pragma once

#include <string_view>

namespace zt::operations {

// A path argument is accepted when it has 1 to 4096 bytes and begins with "/". Nothing else
// is examined.
bool is_valid_request_path(std::string_view path);

}  // namespace zt::operations
