#include "helpers/path_text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdio>

#include "bridge/utf8.h"

namespace zt::helpers {

std::string lossy_utf8(std::string_view bytes) { return bridge::to_lossy_utf8(bytes); }

std::string shown_path(std::string_view path) { return bridge::to_escaped_utf8(path); }

std::string shown_path(const std::string& path) { return bridge::to_escaped_utf8(path); }

std::string shown_path(const std::filesystem::path& path) {
  return bridge::to_escaped_utf8(path.native());
}

namespace {

bool hides_when_shown(UChar32 c) {
  if (c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029) return true;
  if (c == 0x200c || c == 0x200d) return false;
  return u_charType(c) == U_FORMAT_CHAR;
}

std::string escape_of(UChar32 c) {
  if (c == '\n') return "\\n";
  if (c == '\r') return "\\r";
  if (c == '\t') return "\\t";
  char out[16];
  // "\x" only below U+0080: the bridge's escape writes "\x80" ... "\xff" for bytes.
  if (c < 0x80) {
    std::snprintf(out, sizeof out, "\\x%02x", unsigned(c));
  } else if (c <= 0xffff) {
    std::snprintf(out, sizeof out, "\\u%04x", unsigned(c));
  } else {
    std::snprintf(out, sizeof out, "\\U%08x", unsigned(c));
  }
  return out;
}

}  // namespace

std::string shown_name(std::string_view bytes) {
  // The bridge's escape is well-formed UTF-8, so each code point decodes.
  const std::string text = bridge::to_escaped_utf8(bytes);
  std::string shown;
  shown.reserve(text.size());
  const auto* data = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < length;) {
    const int32_t start = i;
    UChar32 c = 0;
    U8_NEXT(data, i, length, c);
    if (c >= 0 && hides_when_shown(c)) {
      shown += escape_of(c);
    } else {
      shown.append(text, std::size_t(start), std::size_t(i - start));
    }
  }
  return shown;
}

std::string shown_name(const std::string& bytes) { return shown_name(std::string_view(bytes)); }

std::string shown_name(const std::filesystem::path& path) { return shown_name(path.native()); }

bool holds_nul_byte(std::string_view path) { return path.find('\0') != std::string_view::npos; }

}  // namespace zt::helpers
