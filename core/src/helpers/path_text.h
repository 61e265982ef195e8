#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zt::helpers {

// Decodes bytes as UTF-8, putting U+FFFD in place of every invalid sequence (each maximal
// invalid subpart becomes one replacement character). Valid text comes back unchanged. For
// tools' output and labels, never for a name that anything acts on.
std::string lossy_utf8(std::string_view bytes);

// A name or a path inside a text for a person to read (a label, a failure line, a
// description): the bridge's escape of its bytes, so no two names read alike (a byte that is
// not UTF-8 as "\\xff", a backslash doubled). A path field of a bridge record carries the
// bytes themselves; the codec escapes them there.
std::string shown_path(std::string_view path);
std::string shown_path(const std::string& path);
std::string shown_path(const std::filesystem::path& path);

// A name or a path as a person reads it inside a description, a label or a failure line: its
// bridge escape (shown_path), on one line and read as its characters: line breaks and tabs as
// "\\n" and "\\t", other controls below U+0080 as "\\x1b", the other controls and the
// direction and format characters (U+202E, U+2066, U+200F, the soft hyphen, ...) as
// "\\u202e", beyond the first plane as "\\U000e0041". The two joiners stay, as emoji and
// Persian and Indic words need them. Never for a path field, which carries the bytes.
std::string shown_name(std::string_view bytes);
std::string shown_name(const std::string& bytes);
std::string shown_name(const std::filesystem::path& path);

// True when a path holds a NUL byte. No file name can, and every system call would act on
// the part before it, so such a path names no file at all.
bool holds_nul_byte(std::string_view path);

}  // namespace zt::helpers
