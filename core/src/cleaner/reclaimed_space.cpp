#include "cleaner/reclaimed_space.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "cleaner/text_helpers.h"

namespace zt::cleaner {
namespace {

// Compared exactly: Docker prints these, and a unit in another case is not one of its sizes.
constexpr std::array<std::pair<std::string_view, double>, 11> kUnits{{
    {"B", 1.0},
    {"kB", 1e3},
    {"KB", 1e3},
    {"MB", 1e6},
    {"GB", 1e9},
    {"TB", 1e12},
    {"PB", 1e15},
    {"KiB", 1024.0},
    {"MiB", 1048576.0},
    {"GiB", 1073741824.0},
    {"TiB", 1099511627776.0},
}};

// The text up to its first white space or "(", as plain ASCII; absent when that part holds
// anything else (no size does).
std::optional<std::string> size_part(std::string_view text) {
  std::string part;
  for (const char32_t c : decode_utf8(trim_unicode_space(text))) {
    if (c == U'(' || is_unicode_white_space(c)) break;
    if (c > 0x7f) return std::nullopt;
    part.push_back(static_cast<char>(c));
  }
  return part;
}

}  // namespace

std::optional<std::uint64_t> parse_docker_size(std::string_view text) {
  const auto part = size_part(text);
  if (!part) return std::nullopt;
  const auto unitAt = part->find_first_not_of("0123456789.");
  const std::string_view number = std::string_view(*part).substr(0, unitAt);
  const std::string_view unit =
      unitAt == std::string::npos ? std::string_view{} : std::string_view(*part).substr(unitAt);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                            std::chars_format::fixed);
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
    return std::nullopt;
  }
  for (const auto& [name, factor] : kUnits) {
    if (unit != name) continue;
    const double bytes = std::round(value * factor);
    constexpr double kBeyondLargest = 18446744073709551616.0;  // 2^64
    if (!(bytes < kBeyondLargest)) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(bytes);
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
