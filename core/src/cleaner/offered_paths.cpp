#include "cleaner/offered_paths.h"

#include <algorithm>
#include <vector>

namespace zt::cleaner {
namespace {

// The path as a key: "." and ".." parts resolved, repeated and trailing separators dropped.
std::string key_of(const std::filesystem::path& path) {
  auto text = path.lexically_normal().native();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// True when `paths` holds the path, a folder above it or, for an absolute path, one below it.
bool overlaps(const std::set<std::string>& paths, const std::string& path) {
  if (paths.contains(path)) return true;
  if (!path.starts_with('/')) return false;
  for (auto end = path.rfind('/'); end != std::string::npos && end > 0;
       end = path.rfind('/', end - 1)) {
    if (paths.contains(path.substr(0, end))) return true;
  }
  const auto below = path == "/" ? path : path + "/";
  const auto next = paths.lower_bound(below);
  return next != paths.end() && next->starts_with(below);
}

}  // namespace

bool OfferedPaths::meets(const std::string& path) const {
  return current_.contains(path) || overlaps(earlier_, path);
}

void OfferedPaths::keep_out(const std::filesystem::path& path) { earlier_.insert(key_of(path)); }

bool OfferedPaths::offer_once(const JunkItem& item) {
  std::vector<std::string> keys{key_of(item.path)};
  for (const auto& path : item.paths) keys.push_back(key_of(path));
  if (std::ranges::any_of(keys, [this](const std::string& key) { return meets(key); })) {
    return false;
  }
  current_.insert(keys.begin(), keys.end());
  return true;
}

void OfferedPaths::end_category() {
  earlier_.merge(current_);
  current_.clear();
}

}  // namespace zt::cleaner
