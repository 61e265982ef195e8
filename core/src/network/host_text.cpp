#include "network/host_text.h"

#include <arpa/inet.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <array>

namespace zt::network {
namespace {

bool is_letter_or_digit(UChar32 c) {
  if (u_hasBinaryProperty(c, UCHAR_ALPHABETIC)) return true;
  const auto type = u_charType(c);
  return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

// Calls `visit(codePoint, bytes)` for every well-formed character; malformed bytes are skipped.
template <class Visit>
void for_each_character(std::string_view text, Visit visit) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  std::int32_t pos = 0;
  while (pos < length) {
    const auto start = pos;
    UChar32 c = 0;
    U8_NEXT(bytes, pos, length, c);
    if (c < 0) continue;
    if (!visit(c, text.substr(static_cast<std::size_t>(start),
                              static_cast<std::size_t>(pos - start)))) {
      return;
    }
  }
}

}  // namespace

std::string keep_host_characters(std::string_view text, std::string_view extra,
                                 std::size_t maxCount) {
  std::string kept;
  std::size_t count = 0;
  for_each_character(text, [&](UChar32 c, std::string_view encoded) {
    if (count >= maxCount) return false;
    const bool allowed = is_letter_or_digit(c) ||
                         (c < 0x80 && extra.find(static_cast<char>(c)) != std::string_view::npos);
    if (allowed) {
      kept.append(encoded);
      ++count;
    }
    return true;
  });
  return kept;
}

bool is_ip_literal(std::string_view text) {
  const std::string copy(text);
  std::array<unsigned char, 16> address{};
  return inet_pton(AF_INET, copy.c_str(), address.data()) == 1 ||
         inet_pton(AF_INET6, copy.c_str(), address.data()) == 1;
}

bool is_tool_host_operand(std::string_view text, bool allowUnderscore) {
  if (text.empty() || text.starts_with('-')) return false;
  if (is_ip_literal(text)) return true;
  const std::string_view extra = allowUnderscore ? ".-_" : ".-";
  bool valid = true;
  std::size_t seen = 0;
  for_each_character(text, [&](UChar32 c, std::string_view encoded) {
    seen += encoded.size();
    valid = is_letter_or_digit(c) ||
            (c < 0x80 && extra.find(static_cast<char>(c)) != std::string_view::npos);
    return valid;
  });
  return valid && seen == text.size();
}

}  // namespace zt::network
