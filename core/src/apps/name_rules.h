#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text rules shared by the leftover search and the orphaned-data scan. Lower-casing is the
// full Unicode mapping, trimming removes Unicode white space, lengths are UTF-8 byte lengths
// and "alphanumeric" is alphabetic or numeric in the Unicode sense. Texts are compared in
// their composed normal form (NFC): a name the file system holds decomposed ("e" and a
// combining accent, as some tools write it) matches the same name composed.
namespace zt::apps {

// The text in Unicode's composed normal form (NFC).
std::string composed(std::string_view text);

std::string lower(std::string_view text);
std::string trim(std::string_view text);
std::string lower_trimmed(std::string_view text);

// Only the alphanumeric characters, lower-cased: "Foo Bar-2.app" gives "foobar2app".
std::string normalize_name(std::string_view text);

// Runs of alphanumeric characters, lower-cased, of at least four characters, not all digits
// and not a generic word or a known vendor; order and repeats kept.
std::vector<std::string> significant_words(std::string_view text);

// The text begins with `prefix`, and either equals it or continues with a character that is
// not alphanumeric.
bool starts_with_word(std::string_view text, std::string_view prefix);

// `needle` occurs in `text` with no alphanumeric character directly before or after it.
bool contains_word(std::string_view text, std::string_view needle);

// A name without a trailing ".plist" (names longer than 6 bytes) or ".savedState" /
// ".savedstate" (names longer than 11 bytes).
std::string name_stem(std::string_view name);

// Folder names that are never a leftover of any one application.
bool is_reserved_folder_name(std::string_view lowerTrimmedName);

// The first character upper-cased (full mapping), the rest unchanged.
std::string capitalize_first(std::string_view text);

std::vector<std::string> split(std::string_view text, std::string_view separator);

}  // namespace zt::apps
