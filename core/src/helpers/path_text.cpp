#include "helpers/path_text.h"

#include "bridge/utf8.h"

namespace zt::helpers {

std::string lossy_utf8(std::string_view bytes) { return bridge::to_lossy_utf8(bytes); }

std::string shown_path(std::string_view path) { return bridge::to_escaped_utf8(path); }

std::string shown_path(const std::string& path) { return bridge::to_escaped_utf8(path); }

std::string shown_path(const std::filesystem::path& path) {
  return bridge::to_escaped_utf8(path.native());
}

bool holds_nul_byte(std::string_view path) { return path.find('\0') != std::string_view::npos; }

}  // namespace zt::helpers
