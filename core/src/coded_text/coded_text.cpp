#include "coded_text/coded_text.h"

namespace zt::coded_text {

CodedText coded_text_from_parts(std::string_view staticCode, std::vector<std::string> args) {
  return CodedText{staticCode, std::move(args)};
}

std::string render_coded_text(std::string_view templateText, std::span<const std::string> args) {
  std::string out;
  out.reserve(templateText.size());
  std::string_view rest = templateText;
  while (true) {
    const auto brace = rest.find('{');
    if (brace == std::string_view::npos) {
      out.append(rest);
      return out;
    }
    out.append(rest.substr(0, brace));
    rest.remove_prefix(brace);
    const bool placeholder = rest.size() >= 3 && rest[1] >= '0' && rest[1] <= '9' &&
                             rest[2] == '}' &&
                             static_cast<std::size_t>(rest[1] - '0') < args.size();
    if (placeholder) {
      out.append(args[static_cast<std::size_t>(rest[1] - '0')]);
      rest.remove_prefix(3);
    } else {
      out.push_back('{');
      rest.remove_prefix(1);
    }
  }
}

std::optional<std::string_view> find_template(std::span<const CodedTemplate> table,
                                              std::string_view code) {
  for (const auto& row : table) {
    if (row.code == code) {
      return row.text;
    }
  }
  return std::nullopt;
}

std::string english_text(const CodedText& text, std::span<const CodedTemplate> table) {
  if (const auto found = find_template(table, text.code)) {
    return render_coded_text(*found, text.args);
  }
  std::string out(text.code);
  for (const auto& arg : text.args) {
    out.append(": ").append(arg);
  }
  return out;
}

std::string english_text(const CodedText& text) { return english_text(text, label_templates()); }

}  // namespace zt::coded_text
