#include "cleaner/tree_walk.h"

#include <algorithm>
#include <system_error>

#include "deletion/path_components.h"
#include "helpers/path_text.h"

namespace zt::cleaner {
namespace fs = std::filesystem;
namespace {

bool is_excluded(const fs::path& path, const std::vector<fs::path>& excluded) {
  return std::any_of(excluded.begin(), excluded.end(),
                     [&](const fs::path& e) { return same_path(path, e); });
}

struct Frame {
  fs::directory_iterator listing;
  std::size_t depth = 0;  // depth of the entries it lists
};

}  // namespace

bool same_path(const fs::path& a, const fs::path& b) {
  return deletion::split_components(a.native()) == deletion::split_components(b.native());
}

bool strictly_inside(const fs::path& inner, const fs::path& outer) {
  const auto in = deletion::split_components(inner.native());
  const auto out = deletion::split_components(outer.native());
  return in.size() > out.size() && deletion::starts_with_components(in, out);
}

bool walk_tree(const fs::path& root, const WalkOptions& options,
               const std::function<WalkStep(const WalkEntry&)>& visit) {
  struct stat rootInfo {};
  const bool rootReadable =
      !helpers::holds_nul_byte(root.native()) && ::stat(root.c_str(), &rootInfo) == 0;
  if (options.yieldRoot &&
      visit(WalkEntry{root, 0, rootReadable ? &rootInfo : nullptr}) == WalkStep::Stop) {
    return false;
  }
  if (!rootReadable || !S_ISDIR(rootInfo.st_mode) || options.maxDepth == std::size_t{0}) {
    return true;
  }
  std::vector<Frame> stack;
  std::error_code error;
  fs::directory_iterator first(root, error);
  if (error) {
    return true;
  }
  stack.push_back(Frame{std::move(first), 1});
  const fs::directory_iterator end;
  while (!stack.empty()) {
    auto& frame = stack.back();
    if (frame.listing == end) {
      stack.pop_back();
      continue;
    }
    const fs::path path = frame.listing->path();
    const auto depth = frame.depth;
    frame.listing.increment(error);
    if (error) {
      frame.listing = end;
      error.clear();
    }
    if (is_excluded(path, options.excluded)) {
      continue;
    }
    struct stat info {};
    const bool readable = ::lstat(path.c_str(), &info) == 0;
    if (visit(WalkEntry{path, depth, readable ? &info : nullptr}) == WalkStep::Stop) {
      return false;
    }
    if (!readable || !S_ISDIR(info.st_mode)) {
      continue;
    }
    if (options.maxDepth && depth >= *options.maxDepth) {
      continue;
    }
    fs::directory_iterator inner(path, error);
    if (error) {
      error.clear();
      continue;
    }
    stack.push_back(Frame{std::move(inner), depth + 1});
  }
  return true;
}

}  // namespace zt::cleaner
