#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Cleaning and checking the names and addresses that are handed to network tools.
namespace zt::network {

// Keeps letters and digits of any script and the characters of `extra`, up to `maxCount`
// kept characters.
std::string keep_host_characters(std::string_view text, std::string_view extra,
                                 std::size_t maxCount);

bool is_ip_literal(std::string_view text);

// A text that may be given to a tool as a host operand: an IP address, or a name made of
// letters, digits, dots, hyphens (and underscores where `allowUnderscore`), never beginning
// with "-" so that no tool can take it for an option.
bool is_tool_host_operand(std::string_view text, bool allowUnderscore);

}  // namespace zt::network
