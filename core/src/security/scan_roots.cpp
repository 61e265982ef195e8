#include "security/scan_roots.h"

#include <algorithm>

#include "files/walker.h"
#include "helpers/no_follow_open.h"

namespace zt::security {

bool lies_in(std::string_view path, std::string_view folder) {
  if (!path.starts_with(folder)) return false;
  return path.size() == folder.size() || folder.ends_with('/') || path[folder.size()] == '/';
}

ScanRoots::ScanRoots(const std::vector<std::string>& roots) {
  roots_.reserve(roots.size());
  for (const std::string& root : roots) roots_.push_back({root, helpers::real_path(root), {}});
  for (Root& root : roots_) {
    if (!root.real) continue;
    for (const Root& other : roots_) {
      if (&other == &root || !other.real) continue;
      // The deeper of two nested folders is where both walks go.
      if (lies_in(*root.real, *other.real)) {
        root.shared = {*root.real};
        break;
      }
      if (lies_in(*other.real, *root.real)) root.shared.push_back(*other.real);
    }
  }
}

bool ScanRoots::seen_before(std::size_t index, std::string_view walked) {
  const Root& root = roots_.at(index);
  if (root.shared.empty() || !walked.starts_with(root.given)) return false;
  std::string_view below = walked.substr(root.given.size());
  while (below.starts_with('/')) below.remove_prefix(1);
  const std::string real = below.empty() ? *root.real : files::join_path(*root.real, below);
  const bool shared = std::any_of(root.shared.begin(), root.shared.end(),
                                  [&](const std::string& folder) { return lies_in(real, folder); });
  return shared && !seen_.insert(real).second;
}

}  // namespace zt::security
