#include "security/scan_roots.h"

#include <algorithm>

#include "files/walker.h"
#include "helpers/no_follow_open.h"

namespace zt::security {

using deletion::split_components;
using deletion::starts_with_components;

ScanRoots::ScanRoots(const std::vector<std::string>& roots) {
  roots_.reserve(roots.size());
  for (const std::string& root : roots) {
    auto real = helpers::real_path(root);
    auto parts = real ? split_components(*real) : deletion::PathComponents{};
    roots_.push_back({root, std::move(real), std::move(parts), {}});
  }
  for (Root& root : roots_) {
    if (!root.real) continue;
    for (const Root& other : roots_) {
      if (&other == &root || !other.real) continue;
      // The deeper of two nested folders is where both walks go.
      if (starts_with_components(root.parts, other.parts)) {
        root.shared = {root.parts};
        break;
      }
      if (starts_with_components(other.parts, root.parts)) root.shared.push_back(other.parts);
    }
  }
}

bool ScanRoots::seen_before(std::size_t index, std::string_view walked) {
  const Root& root = roots_.at(index);
  if (root.shared.empty() || !walked.starts_with(root.given)) return false;
  std::string_view below = walked.substr(root.given.size());
  while (below.starts_with('/')) below.remove_prefix(1);
  const std::string real = below.empty() ? *root.real : files::join_path(*root.real, below);
  const auto parts = split_components(real);
  const bool shared = std::any_of(root.shared.begin(), root.shared.end(),
                                  [&](const deletion::PathComponents& folder) {
                                    return starts_with_components(parts, folder);
                                  });
  return shared && !seen_.insert(real).second;
}

}  // namespace zt::security
