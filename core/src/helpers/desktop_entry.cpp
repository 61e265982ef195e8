#include "helpers/desktop_entry.h"

#include <fstream>
#include <iterator>

namespace zt::helpers {
namespace {

constexpr std::string_view kEntryGroup = "[Desktop Entry]";

std::string_view trim_blanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

std::string unescaped(std::string_view raw) {
  std::string text;
  text.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\' || i + 1 == raw.size()) {
      text.push_back(raw[i]);
      continue;
    }
    switch (raw[++i]) {
      case 's':
        text.push_back(' ');
        break;
      case 'n':
        text.push_back('\n');
        break;
      case 't':
        text.push_back('\t');
        break;
      case 'r':
        text.push_back('\r');
        break;
      case '\\':
        text.push_back('\\');
        break;
      default:
        text.push_back('\\');
        text.push_back(raw[i]);
    }
  }
  return text;
}

}  // namespace

DesktopEntry DesktopEntry::parse(std::string_view text) {
  DesktopEntry entry;
  bool inEntry = false;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const auto line = trim_blanks(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      if (inEntry) break;  // the entry group is over
      inEntry = line == kEntryGroup;
      continue;
    }
    const auto equals = line.find('=');
    if (!inEntry || equals == std::string_view::npos) continue;
    const auto key = trim_blanks(line.substr(0, equals));
    if (entry.raw(key)) continue;
    entry.keys_.emplace_back(std::string(key), std::string(trim_blanks(line.substr(equals + 1))));
  }
  return entry;
}

const std::string* DesktopEntry::raw(std::string_view key) const {
  for (const auto& [name, text] : keys_) {
    if (name == key) return &text;
  }
  return nullptr;
}

std::optional<std::string> DesktopEntry::value(std::string_view key) const {
  const auto* text = raw(key);
  if (text == nullptr) return std::nullopt;
  return unescaped(*text);
}

bool DesktopEntry::flag(std::string_view key) const { return value(key) == "true"; }

std::optional<DesktopEntry> read_desktop_entry(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return DesktopEntry::parse(text);
}

std::vector<std::string> exec_words(std::string_view exec) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < exec.size()) {
    while (i < exec.size() && (exec[i] == ' ' || exec[i] == '\t')) ++i;
    if (i == exec.size()) break;
    std::string word;
    if (exec[i] == '"') {
      for (++i; i < exec.size() && exec[i] != '"'; ++i) {
        if (exec[i] == '\\' && i + 1 < exec.size()) ++i;
        word.push_back(exec[i]);
      }
      ++i;  // the closing quote
    } else {
      while (i < exec.size() && exec[i] != ' ' && exec[i] != '\t') word.push_back(exec[i++]);
    }
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace zt::helpers
