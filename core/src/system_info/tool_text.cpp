#include "system_info/tool_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "helpers/path_text.h"

namespace zt::system_info {
namespace {

// The length of a UTF-8 encoded white-space character at the start of `text`, or 0.
std::size_t leading_space_length(std::string_view text) {
  const auto c = static_cast<unsigned char>(text[0]);
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  static constexpr std::string_view kWide[] = {"\u0085", "\u00A0", "\u1680", "\u2000", "\u2001",
                                               "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
                                               "\u2007", "\u2008", "\u2009", "\u200A", "\u2028",
                                               "\u2029", "\u202F", "\u205F", "\u3000"};
  for (auto wide : kWide) {
    if (text.starts_with(wide)) return wide.size();
  }
  return 0;
}

std::size_t trailing_space_length(std::string_view text) {
  // White space is at most three bytes long in UTF-8.
  for (std::size_t len = 1; len <= std::min<std::size_t>(3, text.size()); ++len) {
    const auto tail = text.substr(text.size() - len);
    if (leading_space_length(tail) == len) return len;
  }
  return 0;
}

}  // namespace

std::vector<std::string> output_lines(std::string_view bytes) {
  const std::string text = helpers::lossy_utf8(bytes);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    if (line.ends_with('\r') && end < text.size()) line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

std::string_view trim(std::string_view text) {
  while (!text.empty()) {
    const auto len = leading_space_length(text);
    if (len == 0) break;
    text.remove_prefix(len);
  }
  while (!text.empty()) {
    const auto len = trailing_space_length(text);
    if (len == 0) break;
    text.remove_suffix(len);
  }
  return text;
}

std::vector<std::string_view> split_whitespace(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  std::size_t wordStart = std::string_view::npos;
  while (pos < text.size()) {
    const auto space = leading_space_length(text.substr(pos));
    if (space > 0) {
      if (wordStart != std::string_view::npos) {
        words.push_back(text.substr(wordStart, pos - wordStart));
        wordStart = std::string_view::npos;
      }
      pos += space;
    } else {
      if (wordStart == std::string_view::npos) wordStart = pos;
      ++pos;
    }
  }
  if (wordStart != std::string_view::npos) words.push_back(text.substr(wordStart));
  return words;
}

std::vector<std::string_view> split_all(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::optional<std::pair<std::string_view, std::string_view>> key_value(std::string_view line) {
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  return std::pair{trim(line.substr(0, colon)), trim(line.substr(colon + 1))};
}

std::string_view before_first(std::string_view text, char separator) {
  return text.substr(0, std::min(text.find(separator), text.size()));
}

std::string to_lower_ascii(std::string_view text) {
  std::string out(text);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string to_upper_ascii(std::string_view text) {
  std::string out(text);
  for (auto& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string remove_all(std::string_view text, std::string_view piece) {
  std::string out;
  std::size_t start = 0;
  while (true) {
    const auto found = text.find(piece, start);
    if (found == std::string_view::npos || piece.empty()) break;
    out.append(text.substr(start, found - start));
    start = found + piece.size();
  }
  out.append(text.substr(start));
  return out;
}

std::string_view strip_trailing(std::string_view text, char c) {
  while (text.ends_with(c)) text.remove_suffix(1);
  return text;
}

std::optional<std::uint64_t> parse_unsigned(std::string_view text, std::uint64_t max) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (max - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::optional<std::uint8_t> parse_u8(std::string_view text) {
  const auto v = parse_unsigned(text, std::numeric_limits<std::uint8_t>::max());
  return v ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(*v)) : std::nullopt;
}

std::optional<std::uint16_t> parse_u16(std::string_view text) {
  const auto v = parse_unsigned(text, std::numeric_limits<std::uint16_t>::max());
  return v ? std::optional<std::uint16_t>(static_cast<std::uint16_t>(*v)) : std::nullopt;
}

std::optional<std::uint32_t> parse_u32(std::string_view text) {
  const auto v = parse_unsigned(text, std::numeric_limits<std::uint32_t>::max());
  return v ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*v)) : std::nullopt;
}

std::optional<std::uint64_t> parse_u64(std::string_view text) {
  return parse_unsigned(text, std::numeric_limits<std::uint64_t>::max());
}

std::optional<std::int32_t> parse_i32(std::string_view text) {
  bool negative = false;
  if (text.starts_with('-')) {
    negative = true;
    text.remove_prefix(1);
    if (text.starts_with('+')) return std::nullopt;
  } else if (text.starts_with('+')) {
    text.remove_prefix(1);
  }
  if (text.empty() || text.starts_with('+')) return std::nullopt;
  const std::uint64_t limit = negative ? 2147483648ULL : 2147483647ULL;
  const auto magnitude = parse_unsigned(text, limit);
  if (!magnitude) return std::nullopt;
  const auto signedValue =
      negative ? -static_cast<std::int64_t>(*magnitude) : static_cast<std::int64_t>(*magnitude);
  return static_cast<std::int32_t>(signedValue);
}

std::optional<double> parse_real(std::string_view text) {
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-') || text.starts_with('+')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace zt::system_info
