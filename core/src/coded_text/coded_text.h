#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zt::coded_text {

// A message for a person: a stable code naming the message and its display-ready arguments.
// The user interface localises by code; `english_text` is the rendering of last resort.
// `code` always refers to static text (a literal or a row of a template table).
struct CodedText {
  std::string_view code;
  std::vector<std::string> args;

  bool operator==(const CodedText&) const = default;
};

// One row of a template table: a code and its English template with {0}..{9} placeholders.
struct CodedTemplate {
  std::string_view code;
  std::string_view text;
};

CodedText coded_text_from_parts(std::string_view staticCode, std::vector<std::string> args);

// Fills "{d}" (one digit d below args.size()) with args[d]; everything else is copied as is.
std::string render_coded_text(std::string_view templateText, std::span<const std::string> args);

// The template of `code` in `table` (first row wins), or nothing.
std::optional<std::string_view> find_template(std::span<const CodedTemplate> table,
                                              std::string_view code);

// Renders with the row of `table` for the value's code; an unknown code gives the code and
// the arguments joined with ": ".
std::string english_text(const CodedText& text, std::span<const CodedTemplate> table);

// The English rendering of a junk label or note (the label template table).
std::string english_text(const CodedText& text);

// The 96 rows of junk labels and notes, in their fixed order.
std::span<const CodedTemplate> label_templates();

// Key of a junk category by the cleaner engine's tag 0..13; empty for any other tag.
std::string_view category_key(std::uint8_t tag);
inline constexpr std::uint8_t kCategoryCount = 14;

}  // namespace zt::coded_text
