#include "helpers/orders.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zt::helpers {
namespace {

std::optional<std::uint32_t> parse_part(std::string_view part) {
  if (!part.empty() && part.front() == '+') {
    part.remove_prefix(1);
  }
  if (part.empty()) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  for (const char c : part) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > UINT32_MAX) {
      return std::nullopt;
    }
  }
  return static_cast<std::uint32_t>(value);
}

std::vector<std::uint32_t> number_parts(std::string_view text) {
  std::vector<std::uint32_t> numbers;
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto dot = text.find('.', start);
    const auto end = dot == std::string_view::npos ? text.size() : dot;
    if (auto number = parse_part(text.substr(start, end - start))) {
      numbers.push_back(*number);
    }
    start = end + 1;
  }
  return numbers;
}

}  // namespace

std::string lower_case(std::string_view text) {
  std::string out;
  icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
      .toLower(icu::Locale::getRoot())
      .toUTF8String(out);
  return out;
}

bool is_less_dotted_numbers(std::string_view a, std::string_view b) {
  const auto left = number_parts(a);
  const auto right = number_parts(b);
  return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
}

bool is_less_ignoring_case(std::string_view a, std::string_view b) {
  return lower_case(a) < lower_case(b);
}

}  // namespace zt::helpers
