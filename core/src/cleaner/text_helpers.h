#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zt::cleaner {

// Full Unicode lower-casing of UTF-8 text (invalid sequences become U+FFFD first).
std::string unicode_lower(std::string_view text);

// ASCII-only case-insensitive equality.
bool equals_ignoring_ascii_case(std::string_view a, std::string_view b);
std::string ascii_lower(std::string_view text);

// True for a code point of the Unicode White_Space set.
bool is_unicode_white_space(char32_t codePoint);

// The text without leading and trailing Unicode white space.
std::string_view trim_unicode_space(std::string_view text);

// Decodes UTF-8 into code points; invalid bytes give U+FFFD.
std::u32string decode_utf8(std::string_view text);

std::string encode_utf8(std::u32string_view codePoints);

// Splits at every occurrence of `separator` (empty parts kept).
std::vector<std::string_view> split_text(std::string_view text, char separator);

}  // namespace zt::cleaner
