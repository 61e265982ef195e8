#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reading the text that system tools print: lines, trimming and strict number parsing.
namespace zt::system_info {

// Decodes the bytes as UTF-8 (invalid sequences replaced) and splits them into lines at "\n";
// a "\r" before the "\n" is dropped and a final empty line does not count. Lines are not
// trimmed.
std::vector<std::string> output_lines(std::string_view bytes);

// Removes white space (Unicode white space included) at both ends.
std::string_view trim(std::string_view text);

// The pieces between runs of white space, empty pieces dropped.
std::vector<std::string_view> split_whitespace(std::string_view text);

// Every piece between separators, empty pieces kept.
std::vector<std::string_view> split_all(std::string_view text, char separator);

// A line split at its first ':' into a trimmed key and a trimmed value.
std::optional<std::pair<std::string_view, std::string_view>> key_value(std::string_view line);

// Whether `part` occurs in `text`.
inline bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The text up to the first occurrence of `separator`, or all of it.
std::string_view before_first(std::string_view text, char separator);

std::string to_lower_ascii(std::string_view text);
std::string to_upper_ascii(std::string_view text);
std::string remove_all(std::string_view text, std::string_view piece);
std::string_view strip_trailing(std::string_view text, char c);

// Strict decimal numbers: the whole text, an optional leading "+" (and "-" for the signed
// form), digits only, no overflow.
std::optional<std::uint64_t> parse_unsigned(std::string_view text, std::uint64_t max);
std::optional<std::uint8_t> parse_u8(std::string_view text);
std::optional<std::uint16_t> parse_u16(std::string_view text);
std::optional<std::uint32_t> parse_u32(std::string_view text);
std::optional<std::uint64_t> parse_u64(std::string_view text);
std::optional<std::int32_t> parse_i32(std::string_view text);
// A decimal floating-point number (sign, fraction, exponent, "inf" and "nan" accepted).
std::optional<double> parse_real(std::string_view text);

}  // namespace zt::system_info
