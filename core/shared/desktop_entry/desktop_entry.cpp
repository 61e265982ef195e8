#include "desktop_entry/desktop_entry.h"

#include <algorithm>
#include <array>
#include <cctype>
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

namespace {

constexpr int kMaxWrapping = 8;

std::string_view base_name(std::string_view word) {
  const auto slash = word.rfind('/');
  return slash == std::string_view::npos ? word : word.substr(slash + 1);
}

bool one_of(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// "python3", "python3.11", "perl5.36": a stem followed by a version of digits and dots.
bool versioned(std::string_view name, std::string_view stem) {
  if (!name.starts_with(stem)) return false;
  const auto version = name.substr(stem.size());
  return std::all_of(version.begin(), version.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
  });
}

bool is_wrapper(std::string_view name) {
  return one_of(name, {"env", "nice", "nohup", "setsid", "ionice", "stdbuf", "exec", "time"});
}

bool is_shell(std::string_view name) {
  return one_of(name, {"sh", "bash", "dash", "zsh", "ksh", "mksh", "fish"});
}

bool is_interpreter(std::string_view name) {
  for (const std::string_view stem : {"python", "perl", "ruby", "lua", "php", "tclsh", "pypy"}) {
    if (versioned(name, stem)) return true;
  }
  return one_of(name, {"node", "nodejs", "gjs", "wish", "java", "mono", "Rscript", "luajit"});
}

// Wrapper options that take the next word as their value ("env -u NAME", "nice -n 5").
bool takes_value(std::string_view wrapper, std::string_view option) {
  if (wrapper == "env") return one_of(option, {"-u", "-C", "--unset", "--chdir", "-S"});
  if (wrapper == "nice") return option == "-n";
  if (wrapper == "ionice") return one_of(option, {"-c", "-n", "-t"});
  return false;
}

bool assignment(std::string_view word) {
  const auto equals = word.find('=');
  return equals != std::string_view::npos && equals > 0 &&
         std::all_of(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(equals), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
         });
}

// The commands of a shell command line, each as its words: blanks separate words, ";", "&",
// "|" and line breaks commands; single quotes keep everything, double quotes and a backslash
// outside quotes keep the next character.
std::vector<std::vector<std::string>> shell_commands(std::string_view line) {
  std::vector<std::vector<std::string>> commands(1);
  std::string word;
  bool inWord = false;
  char quote = 0;
  const auto end_word = [&] {
    if (inWord) commands.back().push_back(word);
    word.clear();
    inWord = false;
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quote == '\'') {
      if (c == '\'')
        quote = 0;
      else
        word.push_back(c);
    } else if (quote == '"') {
      if (c == '"')
        quote = 0;
      else if (c == '\\' && i + 1 < line.size())
        word.push_back(line[++i]);
      else
        word.push_back(c);
    } else if (c == ' ' || c == '\t') {
      end_word();
    } else if (c == '\n' || c == ';' || c == '&' || c == '|') {
      end_word();
      if (!commands.back().empty()) commands.emplace_back();
    } else {
      inWord = true;
      if (c == '\'' || c == '"')
        quote = c;
      else if (c == '\\' && i + 1 < line.size())
        word.push_back(line[++i]);
      else
        word.push_back(c);
    }
  }
  end_word();
  return commands;
}

// Commands of a shell line that only prepare the one that runs the program.
bool preparation(const std::vector<std::string>& command) {
  return command.empty() ||
         one_of(command.front(), {"cd", "export", "set", "ulimit", "umask", "source", ".", "test",
                                  "[", "true", "unset", "trap"});
}

std::string program_of(const std::vector<std::string>& words, int depth);

// What a shell or an interpreter at `words[i]` runs.
std::string run_by(const std::vector<std::string>& words, std::size_t i, int depth) {
  const auto name = base_name(words[i]);
  const bool shell = is_shell(name);
  for (++i; i < words.size() && words[i].starts_with('-') && words[i] != "-"; ++i) {
    const std::string_view option = words[i];
    if (shell && !option.starts_with("--") && option.find('c') != std::string_view::npos) {
      if (i + 1 == words.size()) return {};
      for (const auto& command : shell_commands(words[i + 1])) {
        if (!preparation(command)) return program_of(command, depth + 1);
      }
      return {};
    }
    if (!shell && one_of(option, {"-c", "-e", "-m", "-E", "--eval", "-"})) return {};
    if (!shell && one_of(option, {"-jar", "-cp", "-classpath"})) {
      return option == "-jar" && i + 1 < words.size() ? words[i + 1] : "";
    }
  }
  if (i == words.size() || words[i].starts_with('%')) return {};
  return words[i];
}

std::string program_of(const std::vector<std::string>& words, int depth) {
  std::size_t i = 0;
  while (i < words.size() && depth < kMaxWrapping) {
    const auto name = base_name(words[i]);
    if (assignment(words[i])) {
      ++i;
    } else if (is_wrapper(name)) {
      for (++i; i < words.size() && (words[i].starts_with('-') || assignment(words[i])); ++i) {
        if (takes_value(name, words[i])) ++i;
      }
      ++depth;
    } else if (is_shell(name) || is_interpreter(name)) {
      return run_by(words, i, depth);
    } else {
      return words[i].starts_with('%') ? std::string() : words[i];
    }
  }
  return {};
}

}  // namespace

std::string launched_program(const std::vector<std::string>& words) { return program_of(words, 0); }

bool is_shell_or_interpreter(std::string_view name) {
  return is_shell(name) || is_interpreter(name);
}

}  // namespace zt::helpers
