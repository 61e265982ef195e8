#include "apps/tree_size.h"

#include <sys/stat.h>

#include <system_error>

namespace zt::apps {

std::uint64_t folder_file_bytes(const std::filesystem::path& folder, std::optional<int> maxDepth) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::recursive_directory_iterator walk(folder, fs::directory_options::skip_permission_denied,
                                        error);
  if (error) return 0;
  std::uint64_t total = 0;
  for (const fs::recursive_directory_iterator end; walk != end; walk.increment(error)) {
    if (error) break;
    const int level = walk.depth() + 1;
    if (maxDepth && level >= *maxDepth) walk.disable_recursion_pending();
    if (maxDepth && level > *maxDepth) continue;
    std::error_code typeError;
    if (!walk->is_regular_file(typeError) || walk->is_symlink(typeError)) continue;
    struct stat status {};
    if (::lstat(walk->path().c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
      total += static_cast<std::uint64_t>(status.st_size);
    }
  }
  return total;
}

std::optional<std::uint64_t> entry_bytes(const std::filesystem::path& path,
                                         std::optional<int> maxDepth) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  if (S_ISREG(status.st_mode)) return static_cast<std::uint64_t>(status.st_size);
  if (S_ISDIR(status.st_mode)) return folder_file_bytes(path, maxDepth);
  return 0;
}

}  // namespace zt::apps
