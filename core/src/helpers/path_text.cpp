#include "helpers/path_text.h"

#include "bridge/utf8.h"

namespace zt::helpers {

std::string lossy_utf8(std::string_view bytes) { return bridge::to_lossy_utf8(bytes); }

std::string path_text(const std::filesystem::path& path) { return lossy_utf8(path.native()); }

std::string escaped_path_text(std::string_view path) { return bridge::to_escaped_utf8(path); }

std::vector<std::string> path_texts(const std::vector<std::filesystem::path>& paths) {
  std::vector<std::string> out;
  out.reserve(paths.size());
  for (const auto& path : paths) {
    out.push_back(path_text(path));
  }
  return out;
}

std::vector<std::pair<std::string, std::uint64_t>> sized_path_texts(
    const std::vector<std::pair<std::filesystem::path, std::uint64_t>>& paths) {
  std::vector<std::pair<std::string, std::uint64_t>> out;
  out.reserve(paths.size());
  for (const auto& [path, size] : paths) {
    out.emplace_back(path_text(path), size);
  }
  return out;
}

bool holds_nul_byte(std::string_view path) { return path.find('\0') != std::string_view::npos; }

}  // namespace zt::helpers
