#pragma once

#include <string>
#include <string_view>

namespace zt::bridge {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values
// above U+10FFFF).
bool is_valid_utf8(std::string_view bytes);

// The bytes as UTF-8 text, each ill-formed sequence replaced by U+FFFD.
std::string to_lossy_utf8(std::string_view bytes);

// The bytes as UTF-8 text for reading, each byte of an ill-formed sequence written as "\\x"
// and two lower-case hex digits (the form the interface gives control characters). Valid
// text comes back unchanged.
std::string to_escaped_utf8(std::string_view bytes);

}  // namespace zt::bridge
