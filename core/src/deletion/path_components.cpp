#include "deletion/path_components.h"

#include <algorithm>

namespace zt::deletion {

PathComponents split_components(std::string_view path) {
  PathComponents components;
  if (!path.empty() && path.front() == '/') {
    components.emplace_back("/");
  }
  std::size_t start = 0;
  while (start < path.size()) {
    auto end = path.find('/', start);
    if (end == std::string_view::npos) {
      end = path.size();
    }
    const auto part = path.substr(start, end - start);
    const bool dropped = part.empty() || (part == "." && !components.empty());
    if (!dropped) {
      components.emplace_back(part);
    }
    start = end + 1;
  }
  return components;
}

bool starts_with_components(const PathComponents& path, const PathComponents& base) {
  return path.size() >= base.size() && std::equal(base.begin(), base.end(), path.begin());
}

std::string join_components(const PathComponents& components) {
  std::string out;
  for (const auto& component : components) {
    if (component == "/") {
      out = "/";
      continue;
    }
    if (!out.empty() && out.back() != '/') {
      out.push_back('/');
    }
    out.append(component);
  }
  return out;
}

}  // namespace zt::deletion
