#include "operations/request_path.h"

#include "helpers/path_text.h"

namespace zt::operations {

bool is_valid_request_path(std::string_view path) {
  constexpr std::size_t kMaxPathBytes = 4096;
  return !path.empty() && path.size() <= kMaxPathBytes && path.front() == '/' &&
         !helpers::holds_nul_byte(path);
}

std::vector<std::string> without_nul_paths(std::vector<std::string> paths) {
  std::erase_if(paths, [](const std::string& path) { return helpers::holds_nul_byte(path); });
  return paths;
}

}  // namespace zt::operations
