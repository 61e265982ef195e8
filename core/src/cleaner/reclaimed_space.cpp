#include "cleaner/reclaimed_space.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "cleaner/text_helpers.h"

namespace zt::cleaner {
namespace {

constexpr std::array<std::pair<std::string_view, double>, 10> kUnits{{
    {"b", 1.0},
    {"kb", 1e3},
    {"mb", 1e6},
    {"gb", 1e9},
    {"tb", 1e12},
    {"pb", 1e15},
    {"kib", 1024.0},
    {"mib", 1048576.0},
    {"gib", 1073741824.0},
    {"tib", 1099511627776.0},
}};

std::string_view trim_ascii(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::optional<std::uint64_t> parse_docker_size(std::string_view text) {
  text = trim_ascii(text);
  std::size_t end = 0;
  bool dot = false;
  while (end < text.size() &&
         ((text[end] >= '0' && text[end] <= '9') || (text[end] == '.' && !dot))) {
    dot = dot || text[end] == '.';
    ++end;
  }
  const auto number = text.substr(0, end);
  if (number.empty() || number == ".") return std::nullopt;
  const auto unit = ascii_lower(trim_ascii(text.substr(end)));
  for (const auto& [name, factor] : kUnits) {
    if (unit == name) {
      const double value = std::stod(std::string(number)) * factor;
      if (!(value >= 0) || value > 1.8e19) return std::nullopt;
      return static_cast<std::uint64_t>(value + 0.5);
    }
  }
  return std::nullopt;
}

std::optional<std::uint64_t> parse_reclaimed_space(std::string_view standardOutput) {
  for (const auto rawLine : split_text(standardOutput, '\n')) {
    const auto line = trim_unicode_space(rawLine);
    for (const std::string_view prefix : {"Total reclaimed space:", "Total:"}) {
      if (line.starts_with(prefix)) {
        if (const auto size = parse_docker_size(line.substr(prefix.size()))) return size;
      }
    }
  }
  return std::nullopt;
}

}  // namespace zt::cleaner
