#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zt::bridge {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values
// above U+10FFFF).
bool is_valid_utf8(std::string_view bytes);

// The bytes as UTF-8 text, each ill-formed sequence replaced by U+FFFD.
std::string to_lossy_utf8(std::string_view bytes);

// A name's bytes as UTF-8 text that gives the same bytes back (from_escaped_utf8): each
// byte of an ill-formed sequence is written as "\\x" and two lower-case hex digits, and a
// backslash as two backslashes, so no two names have one text. Every other character is
// kept as it is.
std::string to_escaped_utf8(std::string_view bytes);

// True when a name's escaped text is its bytes: well-formed and without a backslash, as
// most names are.
bool escapes_to_itself(std::string_view bytes);

// The bytes an escaped text stands for, or none when the text is not one that
// to_escaped_utf8 writes: a backslash not followed by a backslash or by "x" and two
// lower-case hex digits, an escape of a byte that needs none, or bytes that are not UTF-8.
std::optional<std::string> from_escaped_utf8(std::string_view text);

}  // namespace zt::bridge
