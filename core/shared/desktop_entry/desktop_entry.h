#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zt::helpers {

// Desktop entries as the freedesktop.org rules read them, in plain C++: the one reader of
// the core's launcher scans and of App's launcher, icon and running check.

// The [Desktop Entry] group of a desktop-entry file. Keys keep their full names, so a
// localised key ("Name[de]") is its own key; the first of repeated keys counts.
class DesktopEntry {
 public:
  static DesktopEntry parse(std::string_view text);

  // The value with the escapes \s, \n, \t, \r and \\ resolved; nothing when the key is absent.
  std::optional<std::string> value(std::string_view key) const;
  // A boolean key: true only when its value is "true".
  bool flag(std::string_view key) const;
  bool empty() const { return keys_.empty(); }

 private:
  const std::string* raw(std::string_view key) const;

  std::vector<std::pair<std::string, std::string>> keys_;
};

// The file's entry group; nothing when the file cannot be read.
std::optional<DesktopEntry> read_desktop_entry(const std::filesystem::path& path);

// The words of an Exec value, with double-quoted words unquoted (\", \`, \$ and \\ inside).
std::vector<std::string> exec_words(std::string_view exec);

// The program a launcher's Exec words run, as they name it (a path or a bare name): past
// "env" and similar wrappers with their options and settings, the command that a shell's
// "-c" runs, and the script that a shell or an interpreter (python, perl, node, java -jar...)
// is handed. Empty when the words name no more than a shell or an interpreter (its "-c" or
// "-m" code, a field code in place of the script), never the shell or interpreter itself.
std::string launched_program(const std::vector<std::string>& words);

// Whether a program's file name is that of a shell or of a script interpreter.
bool is_shell_or_interpreter(std::string_view name);

}  // namespace zt::helpers
