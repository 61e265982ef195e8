#include "operations/request_path.h"

namespace zt::operations {

bool is_valid_request_path(std::string_view path) {
  constexpr std::size_t kMaxPathBytes = 4096;
  return !path.empty() && path.size() <= kMaxPathBytes && path.front() == '/';
}

}  // namespace zt::operations
