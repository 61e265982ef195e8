#pragma once

#include <string>
#include <string_view>

namespace zt::helpers {

// The full Unicode lower-case mapping of a UTF-8 text.
std::string lower_case(std::string_view text);

// Orders texts by their dot-separated unsigned 32-bit number parts ("10.0.0.2" before
// "10.0.0.10"); parts that are no such number are skipped; a shorter list comes first.
bool is_less_dotted_numbers(std::string_view a, std::string_view b);

// Orders texts byte-wise after full Unicode lower-casing; texts differing only in case are
// equivalent.
bool is_less_ignoring_case(std::string_view a, std::string_view b);

}  // namespace zt::helpers
