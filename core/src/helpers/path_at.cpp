#include "helpers/path_at.h"

#include <cerrno>
#include <climits>

namespace zt::helpers {

Result<PathAt, int> path_at(const std::string& whole) {
  if (whole.empty() || whole.find('\0') != std::string::npos) return ENOENT;
  PathAt at;
  at.path_ = &whole;
  if (whole.size() < PATH_MAX) return at;
  std::string_view path(whole);
  // Trailing separators name the last folder itself.
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  const auto lastSeparator = path.rfind('/');
  at.lastName_ = std::string(path.substr(lastSeparator + 1));
  std::string_view folders = path.substr(0, lastSeparator + 1);
  UniqueFd start(::open(folders.starts_with('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!start.valid()) return errno;
  at.held_ = std::move(start);
  while (!folders.empty()) {
    const auto end = folders.find('/');
    const std::string component(folders.substr(0, end));
    folders.remove_prefix(end == std::string_view::npos ? folders.size() : end + 1);
    if (component.empty()) continue;
    UniqueFd next(::openat(at.folder(), component.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!next.valid()) return errno;
    at.held_ = std::move(next);
  }
  return at;
}

}  // namespace zt::helpers
